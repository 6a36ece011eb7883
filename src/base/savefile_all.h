#pragma once
// Settings files and the choice of log files. The routines show no messages
// of their own apart from the overwrite question; they return an error code
// for the caller to show.
#include "base/shared_state.h"

#include <QIODevice>
#include <QString>

namespace platform {
class Form;
}

namespace varn {

// Characters a file name may not contain.
inline constexpr const char* kInvalidNameChars = "\\/:*?<>|;{}[]~!@#%^()=+";

// Writes the image as the whole content of the file (atomically: the old
// file stays whole until the new one is complete). Sets bHasFileName and
// makes the file the window's current file, shown in its caption. The
// window is `owner`, or the active child window when none is given.
// 0 or 15, also left in nErrCode.
int fWriteFile(const QString& path, const SettingsImage& data, platform::Form* owner = nullptr);

// The Save As dialog for settings files, the name check, the overwrite
// question, then fWriteFile. A cancel gives 0 with bSaveCancelled set.
// 0, 15 or 16; a failure's code is also left in nErrCode.
int fSaveFileAs(const SettingsImage& data, platform::Form* owner = nullptr);

// Whether a file name (without its extension) is acceptable.
bool fIsValidFileName(const QString& name);

// Reads a settings file into nSettingImage. 0, 17 (no such file) or 18
// (unreadable, not a regular file, or shorter than a settings image).
int fReadFile(const QString& path);

// The Save As dialog for log files, the name check and the overwrite
// question; the chosen path is left in `path`. A cancel gives 0 with
// bSaveCancelled set. 0, 15 or 16.
int fSelectLogFile(QString& path);

// How the bytes of a settings file reach the disk. Tests replace it to
// break a save half-way; nullptr restores the plain write.
using FileWriteFn = qint64 (*)(QIODevice& file, const char* data, qint64 size);
void fSetFileWriteFn(FileWriteFn fn);

// The folders the program keeps settings files and log files in.
QString fSampleFolder();
QString fLogFolder();

// The file name without its folder.
QString fFileTitle(const QString& path);

} // namespace varn
