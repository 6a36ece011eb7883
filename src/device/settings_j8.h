#pragma once
// The settings of the third series as one value: one byte per option list,
// the four function bytes, power saving, key protection, the model code and
// the captions of the nineteen digit rows, named by RowJ8. The window owns
// one and keeps it current; the seam hands a copy to whatever works on the
// settings (value checks, the settings-file writer, the encoders), which
// then never touch a widget.
//
// The option bytes hold the 0-based entry of their list, except
// nOutputMode_C_Dual_1_J8 with the batch counter, which holds the output
// code 4, 10, 12 or 13 of the chosen entry.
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

struct SettingsJ8 {
#define VARN_J8_MEMBER_BYTE(byte, list) std::uint8_t byte = 0;
    VARN_J8_OPTION_BYTES(VARN_J8_MEMBER_BYTE)
#undef VARN_J8_MEMBER_BYTE
    std::uint8_t nFuncGroup_J8 = 0;       // 0 timer on A with counter or tachometer on B; 1 one paired function
    std::uint8_t nChannelBKind_J8 = 0;    // group 0: 0 1-stage counter, 1 tachometer
    std::uint8_t nDualFunc_J8 = 0;        // group 1: 0 2-stage timer, 1 counter pair, 2 two-set-value tachometer
    std::uint8_t nDualCounterType_J8 = 0; // counter pair: 0 with total counter, 1 with batch counter, 2 two 1-stage
    std::uint8_t nPowerSaving_J8 = 0;     // 0 off, 1 on
    std::uint8_t nKeyProtect = 0;
    std::int32_t nMacTypeCode = 266;
    // Captions of elements 0..6 of each row (0..5 the digits, 6 the
    // separator cell), indexed by fRowIndex; empty while no window is loaded.
    std::array<QStringList, kRowCountJ8> rows;

    const QStringList& row(RowJ8 r) const { return rows[static_cast<std::size_t>(fRowIndex(r))]; }
    QStringList& row(RowJ8 r) { return rows[static_cast<std::size_t>(fRowIndex(r))]; }
};

// The input group of a counter input mode 0..7 (the diagrams are drawn per
// group): 0 and 2 give 0, 3 and 5 give 3, 1 and 6 give 1, 4 and 7 give 4.
int fInputGroup_J8(int inputMode);

// The batch counter's four outputs stand for these output codes of the full
// list of fourteen.
constexpr std::array<std::uint8_t, 4> kBatchOutputCodes { 4, 10, 12, 13 };

} // namespace varn
