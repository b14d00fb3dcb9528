/*
 * Keeps exceptions out of Qt's event loop by carrying them around it. Depth tells the outermost
 * handler from nested ones; a nested error waits in Pending until CallThroughQt, or failing that
 * the outermost handler, picks it up.
 */
#include "EventHandler.h"

#include "ErrorBox.h"

#include <exception>
#include <utility>

namespace {

// Handlers and CallThroughQt calls in progress.
int Depth = 0;
// The first error of a nested handler, not yet raised.
std::exception_ptr Pending;

void ShowError(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        TErrorBox::Show(e);
    } catch (...) {
        TErrorBox::Show(QStringLiteral("unknown error"));
    }
}

struct TDepth {
    TDepth() { ++Depth; }
    ~TDepth() { --Depth; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;
};

} // namespace

void RunEventHandler(const std::function<void()>& handler) noexcept {
    if (Depth > 0) {
        try {
            handler();
        } catch (...) {
            if (!Pending) Pending = std::current_exception();
        }
        return;
    }
    std::exception_ptr error;
    try {
        // The count drops again before ShowError runs, so handlers called from the error box's own
        // event loop count as outermost and show their errors themselves.
        const TDepth depth;
        handler();
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) error = std::exchange(Pending, nullptr);
    Pending = nullptr;
    if (error) ShowError(error);
}

void CallThroughQt(const std::function<void()>& code) {
    // An earlier error is set aside, so that only errors raised by this code are rethrown here,
    // and is put back afterwards.
    const std::exception_ptr outer = std::exchange(Pending, nullptr);
    std::exception_ptr error;
    try {
        const TDepth depth;
        code();
    } catch (...) {
        error = std::current_exception();
    }
    const std::exception_ptr nested = std::exchange(Pending, outer);
    if (error) std::rethrow_exception(error);
    if (nested) std::rethrow_exception(nested);
}
