#include "platform/ui_seam.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {
namespace {

QWidget* dialogParent()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w;
}

class RealUiSeam final : public UiSeam {
public:
    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override
    {
        QMessageBox box(dialogParent());
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Ok: return MsgResult::Ok;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        default:
            // Closing the box with its close button counts as its cancel
            // button, or as its only button.
            if (buttons == MsgButtons::Ok)
                return MsgResult::Ok;
            if (buttons == MsgButtons::YesNo)
                return MsgResult::No;
            return MsgResult::Cancel;
        }
    }

    FileDialogResult fileDialog(const FileDialogRequest& r) override
    {
        QFileDialog dlg(dialogParent(), r.title, r.initialDir, qtFilterFrom(r.filter));
        dlg.setAcceptMode(r.mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(r.mode == FileDialogMode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The program asks its own overwrite question, with its own text.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (!r.fileName.isEmpty())
            dlg.selectFile(r.fileName);
        FileDialogResult result;
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
            result.outcome = FileDialogResult::Outcome::Cancelled;
            return result;
        }
        result.outcome = FileDialogResult::Outcome::Accepted;
        result.path = dlg.selectedFiles().constFirst();
        return result;
    }

    int execModal(QDialog& dialog) override { return dialog.exec(); }
};

UiSeam* g_seam = nullptr;

} // namespace

UiSeam& realUiSeam()
{
    static RealUiSeam real;
    return real;
}

UiSeam& ui() { return g_seam ? *g_seam : realUiSeam(); }

void setUiSeam(UiSeam* seam) { g_seam = seam; }

QString qtFilterFrom(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already names its pattern ("kvz(*.kvz)") is
        // shown as it is, not with the pattern a second time.
        if (parts[i].endsWith(QStringLiteral("(%1)").arg(pattern)))
            out << parts[i];
        else
            out << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
    }
    return out.join(QStringLiteral(";;"));
}

} // namespace platform
