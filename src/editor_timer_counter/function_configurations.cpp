// The nine function configurations of the timer/counter window: which set
// pane and function panel show, the title, the channel tabs, the output
// diagrams and the lists whose entries depend on the function. Selecting a
// function resets its set to the defaults; selecting the one in force does
// nothing at all, so the operator's edits survive a repeated click.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "platform/strings.h"

#include <QAction>

namespace varn {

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
    picMode_J2->SetDefaults_J2();

    txtCH_A->setCaption(platform::LoadResString(198 + n));
    picMode_J2->showFunctionPanel(n);

    // The timer set has channel A only.
    optPic[1]->setEnabled(false);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_G"));
    optPic[0]->setValue(true);
    optPic_Click(0);

    const std::uint8_t code = n == 0 ? nOutputMode_A_J2 : n == 1 ? nOutputMode_B_J2 : nOutputMode_C_J2;
    ShowOutputPicture_J2(n, code, 0);

    picMode_J2->firstList(n)->setFocus();
}

void frmModeSetting_J4::selectCounterFunction(int n)
{
    if (nFuncMode == n)
        return;

    // What changes with the function inside the counter set, before
    // anything else changes.
    picMode_J4->prepareFunction(n);

    picMode_J2->setVisible(false);
    picMode_J4->setVisible(true);
    for (int i = 0; i < 9; ++i)
        mFuncModeSelect[i]->setChecked(i == n);
    nFuncMode = static_cast<std::int16_t>(n);

    picMode_J4->SetDefaults_J4();

    txtCH_A->setCaption(platform::LoadResString(229 + n));
    picMode_J4->showFunctionPanel(n);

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

    picMode_J4->firstList(n)->setFocus();
}

} // namespace varn
