#pragma once
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

enum class MsgIcon { None, Exclamation, Question, Information, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString initialDir;
    QString title;
    QString filter;   // as the program writes it: "kvz(*.kvz)|*.kvz"
    QString fileName; // preset name (a full path or a bare name)
};

struct FileDialogResult {
    enum class Outcome { Accepted, Cancelled, InvalidName };
    Outcome outcome = Outcome::Cancelled;
    QString path; // full path of the chosen file when accepted
};

// Every message box, file dialog and modal window of the program goes
// through this one seam. The real seam uses Qt's dialogs; tests install a
// scripted one, so that no test ever waits for a person.
class UiSeam {
public:
    virtual ~UiSeam() = default;
    virtual MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) = 0;
    virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
    // Runs a modal window and returns its result code.
    virtual int execModal(QDialog& dialog) = 0;
};

UiSeam& ui();
// Installs a seam (tests); nullptr restores the real one.
void setUiSeam(UiSeam* seam);

// The real seam, also usable by scripted seams that want to fall back to it.
UiSeam& realUiSeam();

// Converts a file filter of the "text|pattern|text|pattern" kind to Qt's
// "text (pattern);;text (pattern)" form.
QString qtFilterFrom(const QString& filter);

// Short cuts.
inline MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return ui().message(text, title, icon, buttons);
}

} // namespace platform
