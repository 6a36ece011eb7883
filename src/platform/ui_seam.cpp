#include "platform/ui_seam.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMainWindow>
#include <QShowEvent>
#include <QSpacerItem>
#include <QFontMetrics>
#include <QMessageBox>

namespace platform {
namespace {

// The program's main window: its one top-level QMainWindow on the screen.
QWidget* mainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    }
    return nullptr;
}

// The window a dialog belongs to: a modal window that is up, so that the
// dialog stacks above it, else the active window. Between two questions
// (closing one box hands the activation back only later) no window is
// active, and a dialog then belongs to the main window, not to nothing.
QWidget* dialogParent()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    if (!w)
        w = mainWindow();
    return w;
}

// Room that a window manager's title bar takes besides the title: the
// window's icon, the minimise, maximise and close buttons and the gaps
// between them. Qt's own allowance is smaller, and a box whose text is
// short then shows a title cut to "E…r".
constexpr int kTitleBarAllowance = 150;

// A message box at least as wide as its whole title needs.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* e) override
    {
        // Qt sizes the box from its layout as it shows it, and again at
        // every layout request, so the title's width goes into the layout:
        // a strut beside the buttons, whose row spans the box.
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!m_strut && grid && buttons && grid->indexOf(buttons) >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rows, &columns);
            const QMargins m = grid->contentsMargins();
            m_strut = new QSpacerItem(titleWidth() - m.left() - m.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            grid->addItem(m_strut, row, 0, 1, grid->columnCount());
        }
        QMessageBox::showEvent(e);
        // Qt centres a dialog on its parent, which for a box asked from a
        // modal window is that window. Every box is centred on the main
        // window instead, where the operator looks for it; only when the
        // program placed it itself is it left where it is.
        if (!e->spontaneous() && !testAttribute(Qt::WA_Moved)) {
            if (QWidget* main = mainWindow()) {
                adjustPosition(main);
                setAttribute(Qt::WA_Moved, false);
            }
        }
    }

private:
    int titleWidth() const
    {
        // Title bars draw their text bold, often a little larger than
        // the text of the windows themselves.
        QFont f = QApplication::font("QMdiSubWindowTitleBar");
        f.setBold(true);
        if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * 1.2);
        return QFontMetrics(f).horizontalAdvance(windowTitle()) + kTitleBarAllowance;
    }

    QSpacerItem* m_strut = nullptr;
};

class RealUiSeam final : public UiSeam {
public:
    MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override
    {
        MessageBox box(dialogParent());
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
