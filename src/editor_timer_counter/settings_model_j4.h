#pragma once
// The timer/counter window's published state: the function configuration
// and one option byte per option list, under the names the program is
// traced by. The option lists' handlers are the only writers of the bytes.
// The settings as one value (device/settings_j2j4.h) are what the window
// hands out.
#include "device/settings_j2j4.h"

#include <QString>

#include <cstdint>

namespace varn {

// The window's function configuration: -1 none, 0..8 (0 timer, 1 twin timer,
// 2 2-stage timer, 3 1-stage counter, 4 2-stage counter, 5 total counter,
// 6 batch counter, 7 dual counter, 8 tachometer). 0..2 edit the timer set,
// 3..8 the counter set.
extern std::int16_t nFuncMode;

// ====================================================================
// Option bytes: the 0-based position of the chosen list entry.
// ====================================================================
// Timer set (functions 0..2).
extern std::uint8_t nSGWidth_J2;          // cboSGWidth_All_J2
extern std::uint8_t nInputMethod_J2;      // cboInputMethod_All_J2
extern std::uint8_t nKPLevel_J2;          // cboKP_All_J2
extern std::uint8_t nTimerRange_A_J2;     // cboTimerRange_A_J2, time range 0..9
extern std::uint8_t nTimerDirection_A_J2; // cboTimerDirection_A_J2
extern std::uint8_t nOutputMode_A_J2;     // cboOutputMode_A_J2, 0..9
extern std::uint8_t nTimerRangeOFF_B_J2;  // cboTimerRangeOFF_B_J2
extern std::uint8_t nTimerRangeON_B_J2;   // cboTimerRangeON_B_J2
extern std::uint8_t nTimerDirection_B_J2; // cboTimerDirection_B_J2
extern std::uint8_t nOutputMode_B_J2;     // cboOutputMode_B_J2
extern std::uint8_t nSettingMode_C_J2;    // cboSettingMode_C_J2
extern std::uint8_t nTimerRange_C_J2;     // cboTimerRange_C_J2
extern std::uint8_t nOutputMode_C_J2;     // cboOutputMode_C_J2

// Counter set (functions 3..8).
extern std::uint8_t nDotAdj_J4;               // cboDotAdj_Comm_J4, 0..3
extern std::uint8_t nInputMethod_J4;          // cboInputMethod_Comm_J4
extern std::uint8_t nKPLevel_J4;              // cboKP_Comm_J4
extern std::uint8_t nMaxFreq_J4;              // cboMaxFreq_Comm_J4
extern std::uint8_t nSGWidth_J4;              // cboSGWidth_Comm_J4
extern std::uint8_t nCountInputMode_1st_J4;   // cboCountInputMode_1st_J4
extern std::uint8_t nOutputMode_1st_J4;       // cboOutputMode_1st_J4, output code 0..11
extern std::uint8_t nCountInputMode_2nd_J4;   // cboCountInputMode_2nd_J4
extern std::uint8_t nOutputMode_2nd_J4;       // cboOutputMode_2nd_J4
extern std::uint8_t nCountInputMode_batch_J4; // cboCountInputMode_batch_J4 (function 7: 0 ADD, 1 SUB)
extern std::uint8_t nOutputMode_batch_J4;     // cboOutputMode_batch_J4 (function 7 with SUB: position + kSubOffset)
extern std::uint8_t nOutputMode_freq_J4;      // cboOutputMode_freq_J4
extern std::uint8_t nSampleAvg_freq_J4;       // cboSampleAvg_freq_J4

// No function configuration and every option byte 0, as at start-up.
void fResetSettingsModel_J4();

// Whether the dual counter counts with SUB (function 7, input "1:SUB").
inline bool fIsDualSub() { return nFuncMode == 7 && nCountInputMode_batch_J4 == 1; }

// The captions of elements 0..5 of a row of the loaded window, in order
// ("001250", "-00125"); "" when no window is loaded.
QString fRowCaptions(RowJ2J4 row);

// The settings as they stand: the bytes above, nKeyProtect and the rows of
// the window (empty while it is not loaded).
SettingsJ2J4 fCurrentSettings_J2J4();

} // namespace varn
