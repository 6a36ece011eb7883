#pragma once
#include <QString>

#include <functional>

namespace platform {

// The program's help is one HTML page per language beside the program,
// chosen by the system language id: "Help_B.html" for 1028 (Traditional
// Chinese), "Help_C.html" for 2052 (Simplified Chinese), "Help_E.html"
// (English) for any other.
QString fHelpPageName(int langId);

// Opens a help page with the desktop's web browser. When the page is not
// there or no browser can be started, a message box says so; help is an
// extra, never a reason to stop, so nothing else happens. True when the
// browser was started.
bool fShowHelp(const QString& path);
// Closes the help windows the program opened. The browser runs as a
// program of its own, so there is nothing the program can close; kept so
// that the exit sequence reads as it does on every platform.
void fCloseHelp(const QString& path);

// For tests: the last path handed over, and the launcher that starts the
// browser (it returns whether one started). setHelpLaunchEnabled(false)
// installs a launcher that starts nothing and reports success; true puts
// the desktop's back.
QString lastHelpRequest();
void clearLastHelpRequest();
using HelpLauncher = std::function<bool(const QString& path)>;
void setHelpLauncher(HelpLauncher launcher);
void setHelpLaunchEnabled(bool enabled);

} // namespace platform
