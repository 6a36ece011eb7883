// The refresh of a settings window after a transfer. A download or compare
// locks every control and the unlock enables every control again, hidden
// and greyed ones included; an upload loads a new record through the
// loader. Either way the controls whose enabled state, layout or picture
// follows from the settings are brought back in line here.
//
// Only those derived states are touched: no option byte and no digit is
// written, so a value just loaded or read from the instrument (an output
// time of zero, say) stays exactly as it came, and the settings are not
// marked as changed.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include <QAction>

namespace varn {

namespace {

void channelB(frmModeSetting_J4* w, bool available)
{
    w->optPic[1]->setEnabled(available);
    w->ImageCH_B->setResPicture(available ? QStringLiteral("IMAGE_CHB_W") : QStringLiteral("IMAGE_CHB_G"));
}

// Controls of the window that are greyed whatever the settings.
void alwaysDisabled(frmModeSetting_J4* w)
{
    w->mDefaultValue->setEnabled(false);
}

void refreshTimerSet(frmModeSetting_J4* w)
{
    TimerSetPane_J2* set = w->picMode_J2;
    switch (nFuncMode) {
    case 0:
        set->cboOutputMode_A_J2_Click();
        set->cboTimerRange_A_J2_Click();
        break;
    case 1:
        set->cboTimerRangeOFF_B_J2_Click();
        set->cboTimerRangeON_B_J2_Click();
        break;
    case 2: set->cboTimerRange_C_J2_Click(); break;
    default: break;
    }
    channelB(w, false);
}

void refreshCounterSet(frmModeSetting_J4* w)
{
    constexpr bool keepDigits = true;
    CounterSetPane_J4* set = w->picMode_J4;
    switch (nFuncMode) {
    case 3:
        set->fFollowOutputMode_1st_J4(keepDigits);
        channelB(w, false);
        break;
    case 4:
        set->fFollowOutputMode_2nd_J4(keepDigits);
        channelB(w, false);
        break;
    case 5:
        set->fFollowOutputMode_1st_J4(keepDigits);
        channelB(w, true);
        break;
    case 6:
        set->fFollowOutputMode_batch_J4(keepDigits);
        // The batch value has no fraction: its greyed "0" in front.
        set->lblCounterSetting_batch_2_J4->setElementEnabled(DigitLabelEditor::kSeparator, false);
        channelB(w, true);
        break;
    case 7:
        set->fFollowOutputMode_batch_J4(keepDigits);
        channelB(w, false);
        break;
    case 8:
        // The tachometer's times never use their two leading digits.
        for (DigitLabelEditor* row : { set->lblAuto2ZeroTime_freq_J4, set->lblDelay2StartTime_freq_J4 })
            for (int i : { 0, 1 })
                row->setElementEnabled(i, false);
        channelB(w, false);
        break;
    default: break;
    }
    set->fFollowDotAdj_J4();
    set->lblMagnification_Comm_J4->setElementEnabled(0, true);
}

} // namespace

void fRefreshModeForm_J4(std::int16_t mode)
{
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    if (!w)
        return;
    if (mode == 3)
        mode = nFuncMode < 3 ? 1 : 2;
    if (mode == 1)
        refreshTimerSet(w);
    else if (mode == 2)
        refreshCounterSet(w);
    else
        return;
    alwaysDisabled(w);
}

} // namespace varn
