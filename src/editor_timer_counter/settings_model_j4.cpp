/*
 * Holds the timer/counter window's published settings as namespace-level variables, puts them back
 * to their start-up values, and packs them into one SettingsJ2J4 value. The list handlers write
 * the bytes and fResetSettingsModel_J4 restores them. fCurrentSettings_J2J4 only reads them: it
 * copies every byte, the shared nKeyProtect and the captions of each digit row into a timer half
 * and a counter half. Because the captions come from fRowCaptions, a snapshot taken while no
 * window is loaded still carries all bytes but has empty rows.
 */
#include "editor_timer_counter/settings_model_j4.h"

#include "base/shared_state.h"

namespace varn {

// The only signed setting; -1 means no function is chosen yet, so both the initializer and the
// reset must use -1, not 0.
std::int16_t nFuncMode = -1;

// The timer-set bytes, which the timer half of the snapshot reads. Each is a 0-based list
// position, so 0 is the first entry of its list.
std::uint8_t nSGWidth_J2 = 0;
std::uint8_t nInputMethod_J2 = 0;
std::uint8_t nKPLevel_J2 = 0;
std::uint8_t nTimerRange_A_J2 = 0;
std::uint8_t nTimerDirection_A_J2 = 0;
std::uint8_t nOutputMode_A_J2 = 0;
std::uint8_t nTimerRangeOFF_B_J2 = 0;
std::uint8_t nTimerRangeON_B_J2 = 0;
std::uint8_t nTimerDirection_B_J2 = 0;
std::uint8_t nOutputMode_B_J2 = 0;
std::uint8_t nSettingMode_C_J2 = 0;
std::uint8_t nTimerRange_C_J2 = 0;
std::uint8_t nOutputMode_C_J2 = 0;

// The counter-set bytes, which the counter half of the snapshot reads; they are kept apart from
// the _J2 bytes even where an option has the same meaning.
std::uint8_t nDotAdj_J4 = 0;
std::uint8_t nInputMethod_J4 = 0;
std::uint8_t nKPLevel_J4 = 0;
std::uint8_t nMaxFreq_J4 = 0;
std::uint8_t nSGWidth_J4 = 0;
std::uint8_t nCountInputMode_1st_J4 = 0;
std::uint8_t nOutputMode_1st_J4 = 0;
std::uint8_t nCountInputMode_2nd_J4 = 0;
std::uint8_t nOutputMode_2nd_J4 = 0;
std::uint8_t nCountInputMode_batch_J4 = 0;
std::uint8_t nOutputMode_batch_J4 = 0;
std::uint8_t nOutputMode_freq_J4 = 0;
std::uint8_t nSampleAvg_freq_J4 = 0;

// Mirrors the initializers one for one; after a call fIsDualSub is false and both snapshot halves
// report function -1. A byte added above must be added here too, or it would survive a reset.
void fResetSettingsModel_J4()
{
    nFuncMode = -1;
    nSGWidth_J2 = 0;
    nInputMethod_J2 = 0;
    nKPLevel_J2 = 0;
    nTimerRange_A_J2 = 0;
    nTimerDirection_A_J2 = 0;
    nOutputMode_A_J2 = 0;
    nTimerRangeOFF_B_J2 = 0;
    nTimerRangeON_B_J2 = 0;
    nTimerDirection_B_J2 = 0;
    nOutputMode_B_J2 = 0;
    nSettingMode_C_J2 = 0;
    nTimerRange_C_J2 = 0;
    nOutputMode_C_J2 = 0;
    nDotAdj_J4 = 0;
    nInputMethod_J4 = 0;
    nKPLevel_J4 = 0;
    nMaxFreq_J4 = 0;
    nSGWidth_J4 = 0;
    nCountInputMode_1st_J4 = 0;
    nOutputMode_1st_J4 = 0;
    nCountInputMode_2nd_J4 = 0;
    nOutputMode_2nd_J4 = 0;
    nCountInputMode_batch_J4 = 0;
    nOutputMode_batch_J4 = 0;
    nOutputMode_freq_J4 = 0;
    nSampleAvg_freq_J4 = 0;
}

namespace {

// The timer half: both halves copy nFuncMode and nKeyProtect, so whichever half a reader uses, it
// sees the same function and key protection. The seven rows are captured as their current
// captions.
EncoderInput_J2 timerSet()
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
    in.lblHoldTime_A_J2 = fRowCaptions(RowJ2J4::lblHoldTime_A_J2);
    in.lblDutyRatio_A_J2 = fRowCaptions(RowJ2J4::lblDutyRatio_A_J2);
    in.lblTimerSetting_A_J2 = fRowCaptions(RowJ2J4::lblTimerSetting_A_J2);
    in.lblSettingValueOFF_B_J2 = fRowCaptions(RowJ2J4::lblSettingValueOFF_B_J2);
    in.lblSettingValueON_B_J2 = fRowCaptions(RowJ2J4::lblSettingValueON_B_J2);
    in.lblSV1_C_J2 = fRowCaptions(RowJ2J4::lblSV1_C_J2);
    in.lblSV2_C_J2 = fRowCaptions(RowJ2J4::lblSV2_C_J2);
    return in;
}

// The counter half is built the same way, from the _J4 bytes and the fourteen counter rows.
EncoderInput_J4 counterSet()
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
    in.lblMagnification_Comm_J4 = fRowCaptions(RowJ2J4::lblMagnification_Comm_J4);
    in.lblCounterSetting_1st_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_1st_J4);
    in.lblHoldCounter_1st_J4 = fRowCaptions(RowJ2J4::lblHoldCounter_1st_J4);
    in.lblCounterSetting_2nd_1_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_2nd_1_J4);
    in.lblCounterSetting_2nd_2_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_2nd_2_J4);
    in.lblHoldCounter_2nd_1_J4 = fRowCaptions(RowJ2J4::lblHoldCounter_2nd_1_J4);
    in.lblHoldCounter_2nd_2_J4 = fRowCaptions(RowJ2J4::lblHoldCounter_2nd_2_J4);
    in.lblCounterSetting_batch_1_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_batch_1_J4);
    in.lblCounterSetting_batch_2_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_batch_2_J4);
    in.lblHoldCounter_batch_J4 = fRowCaptions(RowJ2J4::lblHoldCounter_batch_J4);
    in.lblCounterSetting_freq_1_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_freq_1_J4);
    in.lblCounterSetting_freq_2_J4 = fRowCaptions(RowJ2J4::lblCounterSetting_freq_2_J4);
    in.lblAuto2ZeroTime_freq_J4 = fRowCaptions(RowJ2J4::lblAuto2ZeroTime_freq_J4);
    in.lblDelay2StartTime_freq_J4 = fRowCaptions(RowJ2J4::lblDelay2StartTime_freq_J4);
    return in;
}

} // namespace

// Both halves are built on every call, whatever nFuncMode holds. With nFuncMode 4 only the counter
// half is the one being edited, yet the timer half is still filled from its own bytes.
SettingsJ2J4 fCurrentSettings_J2J4() { return { timerSet(), counterSet() }; }

} // namespace varn
