// The timer/counter window as the transfers read it: its option bytes and
// the captions of its digit rows.
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "transfer/encoder_inputs.h"

namespace varn {

namespace {

// Elements 0..6 of a row, element 0 first, one character each. A digit
// cell that is not one character (only a damaged file leads there) reads
// "?", which no encoder takes.
QString captions(const DigitLabelEditor* row)
{
    // Returns an empty string when there is no row. Otherwise each non-separator element adds
    // exactly one character, its caption or "?" when the caption is not one character long: a cell
    // reading "12" becomes "?", so that position stays one character wide. The separator adds the
    // first character of its caption, or nothing when that caption is empty, which shortens the
    // result by one.
    QString s;
    if (!row)
        return s;
    for (int i = 0; i < DigitLabelEditor::kElements; ++i) {
        const QString c = row->caption(i);
        if (i == DigitLabelEditor::kSeparator)
            s += c.left(1);
        else
            s += c.size() == 1 ? c : QStringLiteral("?");
    }
    return s;
}

} // namespace

// Copies the shared timer options unchanged, without any range check. The digit-row captions are
// read only when the window instance exists; without it they stay default-constructed.
EncoderInput_J2 fEncoderInput_J2()
{
    EncoderInput_J2 in;
    in.nFuncMode = nFuncMode;
    in.nKeyProtect = nKeyProtect;
    in.nSGWidth_J2 = nSGWidth_J2;
    in.nInputMethod_J2 = nInputMethod_J2;
    in.nKPLevel_J2 = nKPLevel_J2;
    in.nTimerRange_A_J2 = nTimerRange_A_J2;
    in.nTimerDirection_A_J2 = nTimerDirection_A_J2;
    in.nOutputMode_A_J2 = nOutputMode_A_J2;
    in.nTimerRangeOFF_B_J2 = nTimerRangeOFF_B_J2;
    in.nTimerRangeON_B_J2 = nTimerRangeON_B_J2;
    in.nTimerDirection_B_J2 = nTimerDirection_B_J2;
    in.nOutputMode_B_J2 = nOutputMode_B_J2;
    in.nSettingMode_C_J2 = nSettingMode_C_J2;
    in.nTimerRange_C_J2 = nTimerRange_C_J2;
    in.nOutputMode_C_J2 = nOutputMode_C_J2;
    // The captions come from the live window at call time, so each call reflects the window's
    // current digits and not a saved copy.
    if (const frmModeSetting_J4* w = frmModeSetting_J4::instance()) {
        in.lblHoldTime_A_J2 = captions(w->lblHoldTime_A_J2);
        in.lblDutyRatio_A_J2 = captions(w->lblDutyRatio_A_J2);
        in.lblTimerSetting_A_J2 = captions(w->lblTimerSetting_A_J2);
        in.lblSettingValueOFF_B_J2 = captions(w->lblSettingValueOFF_B_J2);
        in.lblSettingValueON_B_J2 = captions(w->lblSettingValueON_B_J2);
        in.lblSV1_C_J2 = captions(w->lblSV1_C_J2);
        in.lblSV2_C_J2 = captions(w->lblSV2_C_J2);
    }
    return in;
}

// Built the same way as the timer input: the counter options are copied unchanged, and the
// fourteen counter digit rows are read only from a live window instance.
EncoderInput_J4 fEncoderInput_J4()
{
    EncoderInput_J4 in;
    in.nFuncMode = nFuncMode;
    in.nKeyProtect = nKeyProtect;
    in.nSGWidth_J4 = nSGWidth_J4;
    in.nInputMethod_J4 = nInputMethod_J4;
    in.nKPLevel_J4 = nKPLevel_J4;
    in.nMaxFreq_J4 = nMaxFreq_J4;
    in.nDotAdj_J4 = nDotAdj_J4;
    in.nCountInputMode_1st_J4 = nCountInputMode_1st_J4;
    in.nOutputMode_1st_J4 = nOutputMode_1st_J4;
    in.nCountInputMode_2nd_J4 = nCountInputMode_2nd_J4;
    in.nOutputMode_2nd_J4 = nOutputMode_2nd_J4;
    in.nCountInputMode_batch_J4 = nCountInputMode_batch_J4;
    in.nOutputMode_batch_J4 = nOutputMode_batch_J4;
    in.nOutputMode_freq_J4 = nOutputMode_freq_J4;
    in.nSampleAvg_freq_J4 = nSampleAvg_freq_J4;
    if (const frmModeSetting_J4* w = frmModeSetting_J4::instance()) {
        in.lblMagnification_Comm_J4 = captions(w->lblMagnification_Comm_J4);
        in.lblCounterSetting_1st_J4 = captions(w->lblCounterSetting_1st_J4);
        in.lblHoldCounter_1st_J4 = captions(w->lblHoldCounter_1st_J4);
        in.lblCounterSetting_2nd_1_J4 = captions(w->lblCounterSetting_2nd_1_J4);
        in.lblCounterSetting_2nd_2_J4 = captions(w->lblCounterSetting_2nd_2_J4);
        in.lblHoldCounter_2nd_1_J4 = captions(w->lblHoldCounter_2nd_1_J4);
        in.lblHoldCounter_2nd_2_J4 = captions(w->lblHoldCounter_2nd_2_J4);
        in.lblCounterSetting_batch_1_J4 = captions(w->lblCounterSetting_batch_1_J4);
        in.lblCounterSetting_batch_2_J4 = captions(w->lblCounterSetting_batch_2_J4);
        in.lblHoldCounter_batch_J4 = captions(w->lblHoldCounter_batch_J4);
        in.lblCounterSetting_freq_1_J4 = captions(w->lblCounterSetting_freq_1_J4);
        in.lblCounterSetting_freq_2_J4 = captions(w->lblCounterSetting_freq_2_J4);
        in.lblAuto2ZeroTime_freq_J4 = captions(w->lblAuto2ZeroTime_freq_J4);
        in.lblDelay2StartTime_freq_J4 = captions(w->lblDelay2StartTime_freq_J4);
    }
    return in;
}

} // namespace varn
