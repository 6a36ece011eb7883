#include "editor_timer_counter/settings_model_j4.h"

#include <array>

namespace varn {

std::int16_t nFuncMode = -1;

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

QString fRowName(RowJ2J4 row)
{
    // In the order of RowJ2J4.
    static const std::array<const char*, kRowsJ2J4> names {
        "lblTimerSetting_A_J2",
        "lblHoldTime_A_J2",
        "lblDutyRatio_A_J2",
        "lblSettingValueOFF_B_J2",
        "lblSettingValueON_B_J2",
        "lblSV1_C_J2",
        "lblSV2_C_J2",
        "lblMagnification_Comm_J4",
        "lblHoldCounter_1st_J4",
        "lblCounterSetting_1st_J4",
        "lblHoldCounter_2nd_1_J4",
        "lblHoldCounter_2nd_2_J4",
        "lblCounterSetting_2nd_1_J4",
        "lblCounterSetting_2nd_2_J4",
        "lblHoldCounter_batch_J4",
        "lblCounterSetting_batch_1_J4",
        "lblCounterSetting_batch_2_J4",
        "lblAuto2ZeroTime_freq_J4",
        "lblDelay2StartTime_freq_J4",
        "lblCounterSetting_freq_1_J4",
        "lblCounterSetting_freq_2_J4",
    };
    const auto i = static_cast<std::size_t>(row);
    return i < names.size() ? QString::fromLatin1(names[i]) : QString();
}

} // namespace varn
