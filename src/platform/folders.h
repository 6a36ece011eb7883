#pragma once
#include <QString>

namespace platform {

// The program folder: where the program's read-only files lie (the
// "Picture" folders, help files). It is the folder of the executable
// unless VARNSET_HOME names another, or a test sets one.
QString programFolder();
void setProgramFolder(const QString& dir); // "" restores the default

// A folder the program writes to ("Sample", "Log"): under the program
// folder when that is writable, else under the user's data folder
// (~/.local/share/varnset/<name>). The folder is not created here.
QString writableFolder(const QString& name);

// Joins a folder and a relative path the way the program names its files
// ("\Picture\620\image_0_1_3_1.jpg" style paths are given with "/").
QString joinPath(const QString& folder, const QString& relative);

// A write that would take a file past the process's file-size limit
// (ulimit -f) then fails like any other failed write, instead of ending the
// process with SIGXFSZ half-way through a log line or a save: the log and
// Save handle a failed write. The process's start-up calls it once.
void ignoreFileSizeSignal();

} // namespace platform
