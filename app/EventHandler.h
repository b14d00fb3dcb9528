// Runs the window's event handlers so that no error crosses Qt's event loop.
#pragma once

#include <functional>

// Runs a handler that Qt called. An error leaving the outermost handler is shown in the error
// box, and the program carries on in the state the handler reached. A handler that Qt runs
// inside another one (a check box that code unticks) keeps its error for the code that made Qt
// run it (see CallThroughQt).
void RunEventHandler(const std::function<void()>& handler) noexcept;

// Runs code that makes Qt call handlers (setting a check box's state) and raises the first error
// of those handlers once Qt has returned, as if the code had called them directly.
void CallThroughQt(const std::function<void()>& code);
