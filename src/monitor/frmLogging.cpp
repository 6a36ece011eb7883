/*
 * Builds the logging dialog in twip coordinates and fills it from the shared log settings once its
 * controls exist. OK writes the settings back only after the interval passes validation. The
 * interval is shown and typed as a total of seconds but stored as minutes and seconds. The
 * delimiter is stored both as an index and as the text fLogDelimiter gives for it. Cancel rejects
 * and changes nothing.
 */
#include "monitor/frmLogging.h"

#include "base/shared_state.h"
#include "monitor/logging.h"
#include "monitor/monitor_state.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "platform/ui_seam.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace varn {

namespace {
using platform::twips;
const QString kProgramTitle = QStringLiteral("VARN SET");
} // namespace

frmLogging::frmLogging(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogging"));
    // A fixed dialog: no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twips(4500), twips(3150));

    fraLogRate = new QGroupBox(this);
    fraLogRate->setGeometry(twips(120), twips(90), twips(2655), twips(780));
    txtScanRate = new platform::TextBox(fraLogRate);
    txtScanRate->setObjectName(QStringLiteral("txtScanRate"));
    txtScanRate->setGeometry(twips(240), twips(330), twips(1455), twips(300));
    // With four digits at most, the largest interval that can be typed is 9999 seconds.
    txtScanRate->setMaxLength(4);
    txtScanRate->keyFilter = platform::digitsOnly;
    txtScanRate->installEventFilter(this);
    lblSeconds = new QLabel(QStringLiteral("S"), fraLogRate);
    lblSeconds->setGeometry(twips(1800), twips(360), twips(300), twips(255));

    fraDelimiters = new QGroupBox(this);
    fraDelimiters->setGeometry(twips(120), twips(960), twips(2655), twips(1455));
    for (int i = 0; i < 3; ++i) {
        optDelimiters[i] = new platform::OptionButton(QString(), fraDelimiters);
        optDelimiters[i]->setGeometry(twips(240), twips(300 + 360 * i), twips(2295), twips(300));
    }
    // The third option's caption is fixed here; LoadCaptions sets only the first two.
    optDelimiters[2]->setText(QStringLiteral("Tab"));

    chkLogError = new platform::CheckBox(QString(), this);
    chkLogError->setGeometry(twips(240), twips(2550), twips(2535), twips(300));

    OKButton = new QPushButton(this);
    OKButton->setGeometry(twips(3000), twips(180), twips(1335), twips(375));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setGeometry(twips(3000), twips(660), twips(1335), twips(375));
    connect(OKButton, &QPushButton::clicked, this, &frmLogging::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &frmLogging::CancelButton_Click);

    // Runs last, because it sets captions and values on the controls built above.
    Form_Load();
}

void frmLogging::LoadCaptions()
{
    using platform::LoadResString;
    setWindowTitle(LoadResString(349));
    fraLogRate->setTitle(LoadResString(350));
    fraDelimiters->setTitle(LoadResString(346));
    optDelimiters[0]->setText(LoadResString(347));
    optDelimiters[1]->setText(LoadResString(348));
    chkLogError->setText(LoadResString(351));
    OKButton->setText(LoadResString(102));
    CancelButton->setText(LoadResString(125));
}

void frmLogging::Form_Load()
{
    LoadCaptions();
    // For example, 2 minutes 5 seconds is shown as 125.
    txtScanRate->setText(QString::number(nLogRateMin * 60 + nLogRateSec));
    chkLogError->setValue(bLogErrors);
    // An index above 2 falls back to the first option, so one option is always checked.
    const int idx = (nLogDelimIdx <= 2) ? nLogDelimIdx : 0;
    optDelimiters[idx]->setValue(true);
}

void frmLogging::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Activation: the interval takes the focus with its whole text chosen.
    txtScanRate->setFocus();
    txtScanRate->selectAll();
}

bool frmLogging::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == txtScanRate && e->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtScanRate, [t = txtScanRate] { t->selectAll(); });
    return QDialog::eventFilter(watched, e);
}

void frmLogging::OKButton_Click()
{
    const int seconds = fLogRateSeconds(txtScanRate->text());
    // A result of 0 rejects the entry: a message appears, the dialog stays open, and the focus
    // goes back to the box.
    if (seconds == 0) {
        platform::MsgBox(kLogRateMessage, platform::MsgButtons::Ok, platform::MsgIcon::None, kProgramTitle);
        txtScanRate->setFocus();
        return;
    }
    // For example, 125 is stored as 2 minutes and 5 seconds.
    nLogRateSec = seconds % 60;
    nLogRateMin = seconds / 60;
    nLogDelimIdx = 0;
    // The first checked option wins. If none is checked, the index stays 0.
    for (std::uint8_t i = 0; i < 3; ++i)
        if (optDelimiters[i]->value()) {
            nLogDelimIdx = i;
            break;
        }
    sLogDelimiter = fLogDelimiter(nLogDelimIdx);
    bLogErrors = chkLogError->value();
    accept();
}

void frmLogging::CancelButton_Click() { reject(); }

} // namespace varn
