// The nine function configurations of the timer/counter window: which set
// pane and function panel show, the title, the channel tabs, the output
// diagrams and the lists whose entries depend on the function. Selecting a
// function resets its set to the defaults; selecting the one in force does
// nothing at all, so the operator's edits survive a repeated click.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "platform/strings.h"

#include <QAction>
#include <QCoreApplication>

namespace varn {

namespace {

const QStringList& batchInputs()
{
    static const QStringList l = { QStringLiteral("0:Up"), QStringLiteral("1:Down"), QStringLiteral("2:Up / Down  A"),
        QStringLiteral("3:Up / Down  B"), QStringLiteral("4:Up / Down  C") };
    return l;
}

const QStringList& dualInputs()
{
    static const QStringList l = { QStringLiteral("0:ADD"), QStringLiteral("1:SUB") };
    return l;
}

const QStringList& batchOutputs()
{
    static const QStringList l = { QStringLiteral("0 : N"), QStringLiteral("1 : F"), QStringLiteral("2 : C"),
        QStringLiteral("3 : R"), QStringLiteral("4 : K-1"), QStringLiteral("5 : P"), QStringLiteral("6 : Q"),
        QStringLiteral("7 : A") };
    return l;
}

QStringList dualOutputs()
{
    QStringList l = batchOutputs();
    l << QStringLiteral("8 : K-2") << QStringLiteral("9 : D") << QStringLiteral("10 : L") << QStringLiteral("11 : H ");
    return l;
}

} // namespace

void frmModeSetting_J4::mFuncModeSelect_0_Click() { selectTimerFunction(0); }
void frmModeSetting_J4::mFuncModeSelect_1_Click() { selectTimerFunction(1); }
void frmModeSetting_J4::mFuncModeSelect_2_Click() { selectTimerFunction(2); }
void frmModeSetting_J4::mFuncModeSelect_3_Click() { selectCounterFunction(3); }
void frmModeSetting_J4::mFuncModeSelect_4_Click() { selectCounterFunction(4); }
void frmModeSetting_J4::mFuncModeSelect_5_Click() { selectCounterFunction(5); }
void frmModeSetting_J4::mFuncModeSelect_6_Click() { selectCounterFunction(6); }
void frmModeSetting_J4::mFuncModeSelect_7_Click() { selectCounterFunction(7); }
void frmModeSetting_J4::mFuncModeSelect_8_Click() { selectCounterFunction(8); }

void frmModeSetting_J4::mFuncModeSelect_Click(int index)
{
    switch (index) {
    case 0: mFuncModeSelect_0_Click(); break;
    case 1: mFuncModeSelect_1_Click(); break;
    case 2: mFuncModeSelect_2_Click(); break;
    case 3: mFuncModeSelect_3_Click(); break;
    case 4: mFuncModeSelect_4_Click(); break;
    case 5: mFuncModeSelect_5_Click(); break;
    case 6: mFuncModeSelect_6_Click(); break;
    case 7: mFuncModeSelect_7_Click(); break;
    case 8: mFuncModeSelect_8_Click(); break;
    default: break;
    }
}

void frmModeSetting_J4::selectTimerFunction(int n)
{
    if (nFuncMode == n)
        return;
    picMode_J2->setVisible(true);
    picMode_J4->setVisible(false);
    for (int i = 0; i < 9; ++i)
        mFuncModeSelect[i]->setChecked(i == n);
    nFuncMode = static_cast<std::int16_t>(n);

    // The list handlers run by the defaults already see the new function.
    SetDefaults_J2();

    txtCH_A->setCaption(platform::LoadResString(198 + n));
    picTimer_J2_A->setVisible(n == 0);
    picTimer_J2_B->setVisible(n == 1);
    picTimer_J2_C->setVisible(n == 2);

    // The timer set has channel A only.
    optPic[1]->setEnabled(false);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_G"));
    optPic[0]->setValue(true);
    optPic_Click(0);

    const std::uint8_t code = n == 0 ? nOutputMode_A_J2 : n == 1 ? nOutputMode_B_J2 : nOutputMode_C_J2;
    ShowOutputPicture_J2(n, code, 0);

    platform::ListBox* first = n == 0 ? cboTimerRange_A_J2 : n == 1 ? cboTimerRangeOFF_B_J2 : cboTimerRange_C_J2;
    first->setFocus();
}

void frmModeSetting_J4::selectCounterFunction(int n)
{
    if (nFuncMode == n)
        return;

    // Counting speed and the reset-input signal width, before anything
    // else changes: the tachometer counts up to 10 kHz and has no reset
    // input; the other counters count up to 5 kHz.
    if (n == 8) {
        fListRemoveItem(cboMaxFreq_Comm_J4, 1);
        fListInsertItem(cboMaxFreq_Comm_J4, 1, QStringLiteral("10K Hz"));
        lblSGWidth_Comm_J4->setVisible(false);
        cboSGWidth_Comm_J4->setVisible(false);
    } else if (nFuncMode == 8 || nFuncMode < 3) {
        fListRemoveItem(cboMaxFreq_Comm_J4, 1);
        fListInsertItem(cboMaxFreq_Comm_J4, 1, QStringLiteral("5K Hz"));
        lblSGWidth_Comm_J4->setVisible(true);
        cboSGWidth_Comm_J4->setVisible(true);
    }

    // The batch and dual counters share a panel whose lists differ. The
    // selections here run the lists' handlers under the previous function;
    // the defaults below put both back at entry 0.
    if (n == 6) {
        cboCountInputMode_batch_J4->fill(batchInputs());
        cboCountInputMode_batch_J4->setListIndex(0);
        cboOutputMode_batch_J4->fill(batchOutputs());
    } else if (n == 7) {
        cboCountInputMode_batch_J4->fill(dualInputs());
        cboCountInputMode_batch_J4->setListIndex(0);
        cboOutputMode_batch_J4->fill(dualOutputs());
        cboOutputMode_batch_J4->setListIndex(0);
    }

    picMode_J2->setVisible(false);
    picMode_J4->setVisible(true);
    for (int i = 0; i < 9; ++i)
        mFuncModeSelect[i]->setChecked(i == n);
    nFuncMode = static_cast<std::int16_t>(n);

    SetDefaults_J4();

    txtCH_A->setCaption(platform::LoadResString(229 + n));
    if (n == 6) {
        lblBatch->setVisible(true);
        picBatch->setVisible(true);
    } else if (n == 7) {
        lblBatch->setVisible(false);
        picBatch->setVisible(false);
    }
    picTimer_J4_1st_total->setVisible(n == 3 || n == 5);
    picTimer_J4_2nd->setVisible(n == 4);
    picTimer_J4_batch_dual->setVisible(n == 6 || n == 7);
    picTimer_J4_freq->setVisible(n == 8);

    // Only the total and batch counters have a channel B: their own
    // diagram goes there, channel A shows the 1-stage counter's.
    const bool channelB = n == 5 || n == 6;
    optPic[1]->setEnabled(channelB);
    ImageCH_B->setResPicture(channelB ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"));
    switch (n) {
    case 3:
    case 4: ShowOutputPicture_J4(static_cast<std::uint8_t>(n), 0, 0, 0); break;
    case 5:
    case 6:
        ShowOutputPicture_J4(3, 0, 0, 0);
        ShowOutputPicture_J4(static_cast<std::uint8_t>(n), 0, 0, 1);
        break;
    default: ShowOutputPicture_J4(static_cast<std::uint8_t>(n), 0, 0, 0); break;
    }

    optPic[0]->setValue(true);
    optPic_Click(0);

    QCoreApplication::processEvents();

    platform::ListBox* first = n == 3 || n == 5 ? cboCountInputMode_1st_J4
        : n == 4                                ? cboCountInputMode_2nd_J4
        : n == 8                                ? cboOutputMode_freq_J4
                                                : cboCountInputMode_batch_J4;
    first->setFocus();
}

} // namespace varn
