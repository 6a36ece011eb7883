#pragma once
// The settings model of the third series, as the code around the settings
// window reads it without touching a widget: one byte per option list, the
// four function bytes, power saving (key protection is the shared
// nKeyProtect), and the nineteen digit rows, named by RowJ8, whose captions
// are the only copy of the numeric settings.
//
// The option bytes hold the 0-based entry of their list, except
// nOutputMode_C_Dual_1_J8 with the batch counter, which holds the output
// code 4, 10, 12 or 13 of the chosen entry. Only the window's list handlers,
// its configurations and its loader write them.
#include "base/shared_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace varn {

// X(byte, list the byte follows)
#define VARN_J8_OPTION_BYTES(X)                                                                                   \
    X(nSGWidth_J8, cboSGWidth_All)                                                                                \
    X(nInputMethod_J8, cboInputMethod_All)                                                                        \
    X(nTimeRangeA_J8, cboCountModeA)                                                                              \
    X(nCountDirectionA_J8, cboCountDirectionA)                                                                    \
    X(nOutputModeA_J8, cboOutputModeA)                                                                            \
    X(nCountInputModeB_J8, cboCountInputModeB)                                                                    \
    X(nDotAdjB_J8, cboDotAdjB)                                                                                    \
    X(nMaxFreqB_J8, cboMaxFreqB)                                                                                  \
    X(nOutputModeB_J8, cboOutputModeB)                                                                            \
    X(nSampleAvgB_F_J8, cboSampleAvgB_F)                                                                          \
    X(nDotAdjB_F_J8, cboDotAdjB_F)                                                                                \
    X(nMaxFreqB_F_J8, cboMaxFreqB_F)                                                                              \
    X(nOutputModeB_F_J8, cboOutputModeB_F)                                                                        \
    X(nOutputMode_T_Dual_0_J8, cboOutputMode_T_Dual_0)                                                            \
    X(nOutputMode_T_Dual_1_J8, cboOutputMode_T_Dual_1)                                                            \
    X(nOutputMode_C_Dual_0_J8, cboOutputMode_C_Dual_0)                                                            \
    X(nCountInputMode_C_Dual_1_J8, cboCountInputMode_C_Dual_1)                                                    \
    X(nMaxFreq_C_Dual_1_J8, cboMaxFreq_C_Dual_1)                                                                  \
    X(nOutputMode_C_Dual_1_J8, cboOutputMode_C_Dual_1)                                                            \
    X(nOutputModeA_Dual_F_J8, cboOutputModeA_Dual_F)                                                              \
    X(nSampleAvgB_Dual_F_J8, cboSampleAvgB_Dual_F)                                                                \
    X(nMaxFreqB_Dual_F_J8, cboMaxFreqB_Dual_F)                                                                    \
    X(nOutputModeB_Dual_F_J8, cboOutputModeB_Dual_F)

#define VARN_J8_DECLARE_BYTE(byte, list) extern std::uint8_t byte;
VARN_J8_OPTION_BYTES(VARN_J8_DECLARE_BYTE)
#undef VARN_J8_DECLARE_BYTE

// The function configuration, kept as four bytes.
extern std::uint8_t nFuncGroup_J8;       // 0 timer on A with counter or tachometer on B; 1 one paired function
extern std::uint8_t nChannelBKind_J8;    // group 0: 0 1-stage counter, 1 tachometer
extern std::uint8_t nDualFunc_J8;        // group 1: 0 2-stage timer, 1 counter pair, 2 two-set-value tachometer
extern std::uint8_t nDualCounterType_J8; // counter pair: 0 with total counter, 1 with batch counter, 2 two 1-stage
extern std::uint8_t nPowerSaving_J8;     // 0 off, 1 on

// Every byte 0, as at start-up.
void fResetSettingsModel_J8();

// The nineteen digit rows of the window, by the window's names.
enum class RowJ8 {
    lblTimerSettingA,
    lblHoldTimeA,
    lblMagnificationB,
    lblHoldCounterB,
    lblCounterSettingB,
    lblMagnificationB_F,
    lblHoldCounterB_F,
    lblCounterSettingB_F,
    lblCounterSetting_C_Dual_0,
    lblHoldCounter_C_Dual_0,
    lblCounterSetting_C_Dual_1,
    lblHoldCounter_C_Dual_1,
    lblTimerSetting_T_Dual_0,
    lblHoldTime_T_Dual_0,
    lblTimerSetting_T_Dual_1,
    lblHoldTime_T_Dual_1,
    lblCounterSettingA_Dual_F,
    lblCounterSettingB_Dual_F,
    lblHoldCounterB_Dual_F,
};
constexpr int kRowCountJ8 = 19;
constexpr int fRowIndex(RowJ8 row) { return static_cast<int>(row); }

// The row's name ("lblTimerSettingA").
QString fRowName(RowJ8 row);

// The captions of a row's elements 0..6 in index order (0..5 the digits,
// 6 the separator cell) as the window shows them; empty while the window is
// not loaded.
QStringList fRowCaptions(RowJ8 row);

// A copy of the whole model: what the value checks, the settings-image
// writer and the device encoders read.
struct SettingsJ8 {
#define VARN_J8_MEMBER_BYTE(byte, list) std::uint8_t byte = 0;
    VARN_J8_OPTION_BYTES(VARN_J8_MEMBER_BYTE)
#undef VARN_J8_MEMBER_BYTE
    std::uint8_t nFuncGroup_J8 = 0;
    std::uint8_t nChannelBKind_J8 = 0;
    std::uint8_t nDualFunc_J8 = 0;
    std::uint8_t nDualCounterType_J8 = 0;
    std::uint8_t nPowerSaving_J8 = 0;
    std::uint8_t nKeyProtect = 0;
    std::int32_t nMacTypeCode = 266;
    // Captions of elements 0..6 of each row, indexed by fRowIndex.
    std::array<QStringList, kRowCountJ8> rows;

    const QStringList& row(RowJ8 r) const { return rows[static_cast<std::size_t>(fRowIndex(r))]; }
    QStringList& row(RowJ8 r) { return rows[static_cast<std::size_t>(fRowIndex(r))]; }
};

// The model as it stands: the globals above, nKeyProtect, nMacTypeCode and
// the captions of the window's rows (empty rows while it is not loaded, and
// without `withCaptions`).
SettingsJ8 fCurrentSettings_J8(bool withCaptions = true);

// The input group of a counter input mode 0..7 (the diagrams are drawn per
// group): 0 and 2 give 0, 3 and 5 give 3, 1 and 6 give 1, 4 and 7 give 4.
int fInputGroup_J8(int inputMode);

// The batch counter's four outputs stand for these output codes of the full
// list of fourteen.
constexpr std::array<std::uint8_t, 4> kBatchOutputCodes { 4, 10, 12, 13 };

} // namespace varn
