#pragma once
#include <QString>

namespace platform {

// Opens a help file with the desktop's default handler. Failures (no file,
// no handler) are ignored: help is an extra, never a reason to stop.
void fShowHelp(const QString& path);
// Closes the help windows the program opened. The desktop's handler runs as
// a program of its own, so there is nothing the program can close; kept so
// that the exit sequence reads as it does on every platform.
void fCloseHelp(const QString& path);

// For tests: the last path handed to the desktop, and a switch that stops
// anything from being launched.
QString lastHelpRequest();
void setHelpLaunchEnabled(bool enabled);

} // namespace platform
