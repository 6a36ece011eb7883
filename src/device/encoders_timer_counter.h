#pragma once
// The encoders of the timer series and the counter series (and of the
// combined instrument, whose timer functions go through the first and its
// counter functions through the second). They turn the settings of the
// timer/counter settings window into the device image that a download
// writes and a compare checks.
//
// The input structs are the two halves of the window's settings value
// (SettingsJ2J4, settings_j2j4.h): option bytes under their own names, and
// each digit row as the captions of its elements, element 0 first, one
// character each (six characters, or seven with the separator slot, which
// is never read).
#include "device/device_image.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace varn {

// What fCompile_J2 reads: the timer set of all three timer functions.
struct EncoderInput_J2 {
    std::int16_t nFuncMode = -1; // 0 timer, 1 twin timer, 2 2-stage timer
    std::uint8_t nKeyProtect = 0;
    std::uint8_t nSGWidth_J2 = 0;
    std::uint8_t nInputMethod_J2 = 0;
    std::uint8_t nKPLevel_J2 = 0;
    // Timer.
    std::uint8_t nTimerRange_A_J2 = 0;
    std::uint8_t nTimerDirection_A_J2 = 0;
    std::uint8_t nOutputMode_A_J2 = 0;
    QString lblHoldTime_A_J2;     // output time
    QString lblDutyRatio_A_J2;    // ON duty ratio in elements 3..5
    QString lblTimerSetting_A_J2; // set value, the cycle time in output mode 9 "Z"
    // Twin timer.
    std::uint8_t nTimerRangeOFF_B_J2 = 0;
    std::uint8_t nTimerRangeON_B_J2 = 0;
    std::uint8_t nTimerDirection_B_J2 = 0;
    std::uint8_t nOutputMode_B_J2 = 0;
    QString lblSettingValueOFF_B_J2;
    QString lblSettingValueON_B_J2;
    // 2-stage timer.
    std::uint8_t nSettingMode_C_J2 = 0;
    std::uint8_t nTimerRange_C_J2 = 0;
    std::uint8_t nOutputMode_C_J2 = 0;
    QString lblSV1_C_J2;
    QString lblSV2_C_J2;
};

// What fCompile_J4 reads: the counter set. Only the rows of the function
// in nFuncMode (and the prescale) are read.
struct EncoderInput_J4 {
    std::int16_t nFuncMode = -1; // 3 1-stage, 4 2-stage, 5 total, 6 batch, 7 dual counter, 8 tachometer
    std::uint8_t nKeyProtect = 0;
    std::uint8_t nSGWidth_J4 = 0;
    std::uint8_t nInputMethod_J4 = 0;
    std::uint8_t nKPLevel_J4 = 0;
    std::uint8_t nMaxFreq_J4 = 0;
    std::uint8_t nDotAdj_J4 = 0;
    QString lblMagnification_Comm_J4; // prescale
    // 1-stage and total counter.
    std::uint8_t nCountInputMode_1st_J4 = 0;
    std::uint8_t nOutputMode_1st_J4 = 0;
    QString lblCounterSetting_1st_J4; // signed: element 0 may be "-"
    QString lblHoldCounter_1st_J4;
    // 2-stage counter.
    std::uint8_t nCountInputMode_2nd_J4 = 0;
    std::uint8_t nOutputMode_2nd_J4 = 0;
    QString lblCounterSetting_2nd_1_J4; // signed
    QString lblCounterSetting_2nd_2_J4; // signed
    QString lblHoldCounter_2nd_1_J4;
    QString lblHoldCounter_2nd_2_J4;
    // Batch and dual counter (function 7: nCountInputMode_batch_J4 is the
    // ADD/SUB choice).
    std::uint8_t nCountInputMode_batch_J4 = 0;
    std::uint8_t nOutputMode_batch_J4 = 0;
    QString lblCounterSetting_batch_1_J4; // signed
    QString lblCounterSetting_batch_2_J4; // batch value, signed
    QString lblHoldCounter_batch_J4;
    // Tachometer.
    std::uint8_t nOutputMode_freq_J4 = 0;
    std::uint8_t nSampleAvg_freq_J4 = 0;
    QString lblCounterSetting_freq_1_J4; // signed
    QString lblCounterSetting_freq_2_J4; // signed
    QString lblAuto2ZeroTime_freq_J4;   // elements 2..5
    QString lblDelay2StartTime_freq_J4; // elements 2..5
};

// Both encoders rebuild their blocks from scratch and return 0, or 23
// (kErrData) when a setting cannot be encoded: a digit cell that is not
// 0..9 ("-" is taken only in element 0 of a signed value), a row of the
// wrong length, or a function the family does not have. On 23 the image
// holds nothing at all (every byte 0, no used flag), so no partly encoded
// image can be written or compared.

// Fills nImage_J2 with the words of all three timer functions, whatever
// the current one (0..2): 28 used registers.
std::int16_t fCompile_J2(const EncoderInput_J2& in, DeviceImage_J2& image);

// Fills the common block (5 used registers) and the counter block (all
// 21 registers used, the words of other functions 0) for functions 3..8.
std::int16_t fCompile_J4(const EncoderInput_J4& in, DeviceImage_J4& image);

// The data words a download sends, in order: the used registers of the
// timer block; of the counter series the common words, then the counter words.
std::vector<RegisterWrite> fUsedRegisters_J2(const DeviceImage_J2& image);
std::vector<RegisterWrite> fUsedRegisters_J4(const DeviceImage_J4& image);

// The six digits of elements 0..5 of a row ("" when the row has not six or
// seven captions or one of the six is no digit).
QString fRowDigits(const QString& row);

} // namespace varn
