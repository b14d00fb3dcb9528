// What the platform layer needs of the system, checked once at program start.
#pragma once

// Raises Exception with a message for the user when the system lacks something the calendar
// cannot do without: the CP932 (Shift-JIS) codec that all engine text goes through.
void CheckPlatform();
