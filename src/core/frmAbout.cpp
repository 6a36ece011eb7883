/*
 * Builds the About dialog in code, placing each widget at a fixed twips position converted by
 * platform::twips inside a fixed-size window, with no layout. The title and OK caption come from
 * resource strings in LoadCaptions. The version line is filled only when the build defines
 * VARNSET_VERSION_MAJOR and otherwise stays empty. OK accepts the dialog, and showing it puts the
 * focus on OK.
 */
#include "core/frmAbout.h"

#include "platform/pictures.h"
#include "platform/strings.h"
#include "platform/twips.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace varn {

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    using platform::twips;
    setFixedSize(twips(8205), twips(2475));

    Image1 = new QLabel(this);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setPixmap(platform::LoadResPicture(QStringLiteral("ABOUT_PICTURE")));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(twips(240), twips(240), twips(1200), twips(1200));

    Label1 = new QLabel(QStringLiteral("VARN SET"), this);
    QFont title(QStringLiteral("Arial Black"));
    title.setPointSize(24);
    title.setBold(true);
    title.setUnderline(true);
    Label1->setFont(title);
    Label1->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    Label1->setGeometry(twips(1680), twips(120), twips(4800), twips(700));

    lblVersion = new QLabel(this);
    lblVersion->setGeometry(twips(1700), twips(860), twips(4200), twips(300));

    lblNotice1 = new QLabel(QStringLiteral("Settings and live monitoring for timer/counter instruments."), this);
    lblNotice1->setGeometry(twips(1700), twips(1200), twips(6300), twips(300));
    lblNotice2 = new QLabel(QStringLiteral("Instruments are reached over a serial line as Modbus ASCII slaves."), this);
    lblNotice2->setGeometry(twips(1700), twips(1500), twips(6300), twips(300));

    cmdOK = new QPushButton(this);
    QFont okFont(QStringLiteral("Arial"));
    okFont.setPointSize(12);
    cmdOK->setFont(okFont);
    cmdOK->setGeometry(twips(6600), twips(1860), twips(1300), twips(420));
    // Default button, so Enter presses OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    LoadCaptions();
#if defined(VARNSET_VERSION_MAJOR)
    // Wherever VARNSET_VERSION_MAJOR is defined, VARNSET_VERSION_MINOR and VARNSET_VERSION_PATCH
    // must be defined too, or this line does not compile.
    lblVersion->setText(versionText(VARNSET_VERSION_MAJOR, VARNSET_VERSION_MINOR, VARNSET_VERSION_PATCH));
#endif
}

void frmAbout::LoadCaptions()
{
    // Must run after cmdOK is created, as it sets that button's caption.
    setWindowTitle(platform::LoadResString(101));
    cmdOK->setText(platform::LoadResString(102));
}

QString frmAbout::versionText(int major, int minor, int revision)
{
    return QStringLiteral("Version : %1 . %2 . %3").arg(major).arg(minor).arg(revision);
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::showEvent(QShowEvent* e)
{
    // The base handler runs first, and then the focus moves to OK each time the dialog is shown.
    QDialog::showEvent(e);
    cmdOK->setFocus();
}

} // namespace varn
