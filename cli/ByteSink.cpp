/*
 * Writes the exports' bytes straight to a descriptor and turns a failing system call into an
 * Exception that carries the reason from errno.
 */
#include "ByteSink.h"

#include "Exceptions.h"
#include "Messages.h"
#include "SystemErrors.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Fail() {
    throw Exception(
        Message(QT_TRANSLATE_NOOP("CommandLine", "standard output: %1"), {SystemErrorText(errno)}));
}

} // namespace

bool WriteAll(int descriptor, std::string_view data) {
    const char* next = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t written = write(descriptor, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write, say 4 of 10 bytes, the loop goes on with the other 6.
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void TDescriptorSink::Write(std::string_view data) {
    if (FDescriptor < 0) {
        errno = EBADF;
        Fail();
    }
    if (!WriteAll(FDescriptor, data)) Fail();
}

void TDescriptorSink::Close() {
    if (FDescriptor < 0) return;
    // Forgotten before closing, so a second Close does nothing even when this one raises.
    const int descriptor = FDescriptor;
    FDescriptor = -1;
    // On Linux the descriptor is released even when close is interrupted.
    if (close(descriptor) != 0 && errno != EINTR) Fail();
}
