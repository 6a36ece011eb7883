#pragma once
// The third series' body of the settings image (bytes 8..255): its writer
// and its loader. The body holds only the function configuration in
// force; every byte it does not use is "0".
//
//   8 nKeyProtect, 9 nPowerSaving_J8, 21 nFuncGroup_J8 (decimal digits)
//   group 0: 25 26 28 timer A lists (hex), 29..35 timer A set value,
//            36..42 its output time, 51 nChannelBKind_J8;
//            counter 52..55 lists, 57..62 prescale dd.ddd, 63..69 set value
//            by the decimal point, 70..76 output time;
//            or tachometer 91..94 lists, 95..100 prescale, 101..107 set
//            value, 108..114 startup time
//   group 1: 130 nDualFunc_J8;
//            2-stage timer 131, 132..138, 139..145, 151, 152..158, 159..165;
//            counter pair 171 sub-type, 172, 173..179, 180..186, 191, 192,
//            193 output code ("4", "A", "C", "D" with the batch counter),
//            195..201, 202..208;
//            two-set-value tachometer 221, 222..228, 231..233, 234..240,
//            241..247
//   251 nSGWidth_J8, 252 nInputMethod_J8 (decimal digits)
// A value field is its row's captions as the row reads on screen, the
// separator cell in its place: 7 characters (dddd.dd, 0dddddd, ddddd.d,
// ddd.ddd), a prescale 6 (dd.ddd: its always-zero hundreds digit is not
// stored).
#include "base/shared_state.h"
#include "editor_common/DigitLabelEditor.h"
#include "editor_third_series/settings_model_j8.h"

#include <cstdint>

namespace varn {

namespace imageJ8 {
// Positions of the body's cells.
constexpr int kPosKeyProtect = 8;
constexpr int kPosPowerSaving = 9;
constexpr int kPosFuncGroup = 21;
constexpr int kPosTimeRangeA = 25;
constexpr int kPosCountDirectionA = 26;
constexpr int kPosOutputModeA = 28;
constexpr int kPosTimerSettingA = 29;
constexpr int kPosHoldTimeA = 36;
constexpr int kPosChannelBKind = 51;
constexpr int kPosCountInputModeB = 52;
constexpr int kPosDotAdjB = 53;
constexpr int kPosMaxFreqB = 54;
constexpr int kPosOutputModeB = 55;
constexpr int kPosMagnificationB = 57;
constexpr int kPosCounterSettingB = 63;
constexpr int kPosHoldCounterB = 70;
constexpr int kPosSampleAvgB_F = 91;
constexpr int kPosDotAdjB_F = 92;
constexpr int kPosMaxFreqB_F = 93;
constexpr int kPosOutputModeB_F = 94;
constexpr int kPosMagnificationB_F = 95;
constexpr int kPosCounterSettingB_F = 101;
constexpr int kPosHoldCounterB_F = 108;
constexpr int kPosDualFunc = 130;
constexpr int kPosOutputMode_T_Dual_0 = 131;
constexpr int kPosTimerSetting_T_Dual_0 = 132;
constexpr int kPosHoldTime_T_Dual_0 = 139;
constexpr int kPosOutputMode_T_Dual_1 = 151;
constexpr int kPosTimerSetting_T_Dual_1 = 152;
constexpr int kPosHoldTime_T_Dual_1 = 159;
constexpr int kPosDualCounterType = 171;
constexpr int kPosOutputMode_C_Dual_0 = 172;
constexpr int kPosCounterSetting_C_Dual_0 = 173;
constexpr int kPosHoldCounter_C_Dual_0 = 180;
constexpr int kPosCountInputMode_C_Dual_1 = 191;
constexpr int kPosMaxFreq_C_Dual_1 = 192;
constexpr int kPosOutputMode_C_Dual_1 = 193;
constexpr int kPosCounterSetting_C_Dual_1 = 195;
constexpr int kPosHoldCounter_C_Dual_1 = 202;
constexpr int kPosOutputModeA_Dual_F = 221;
constexpr int kPosCounterSettingA_Dual_F = 222;
constexpr int kPosSampleAvgB_Dual_F = 231;
constexpr int kPosMaxFreqB_Dual_F = 232;
constexpr int kPosOutputModeB_Dual_F = 233;
constexpr int kPosCounterSettingB_Dual_F = 234;
constexpr int kPosHoldCounterB_Dual_F = 241;
constexpr int kPosSGWidth = 251;
constexpr int kPosInputMethod = 252;
} // namespace imageJ8

// Reading one cell as the loader does: a hexadecimal or a decimal digit,
// any other character read as 0.
int fHexReading_J8(const SettingsImage& image, int pos);
int fDecimalReading_J8(const SettingsImage& image, int pos);
// The batch counter's list entry of an output code, -1 for none.
int fBatchEntryOfCode_J8(int code);

// How a value field's characters fall on its row's elements: dddd.dd,
// 0dddddd, ddddd.d, ddd.ddd, and a prescale dd.ddd (its hundreds digit,
// always 0, not stored).
enum class FieldJ8 { Time, Whole, OneDecimal, ThreeDecimals, Prescale };
// The field of a channel-B set value by its decimal point 0..3.
FieldJ8 fFieldOfDecimalPoint_J8(int p);
// Sets a row's captions from the field at `pos`.
void fLoadField_J8(DigitLabelEditor* row, const SettingsImage& image, int pos, FieldJ8 field);

// Builds the whole image of `s` into `image`: "0" everywhere, the envelope,
// then the body of the configuration in force, each block after its value
// check. 0, the check's code (6..13), or 15 when a row cannot be written
// (an empty caption, a decimal point outside 0..3). On failure the image is
// partly built and must not be written anywhere.
std::int16_t fBuildImage_J8(const SettingsJ8& s, SettingsImage& image);

// The writer of the window: fBuildImage_J8 of the model as it stands into
// nSettingImage; the result is also left in nErrCode.
std::int16_t fSaveSetting_J8();

// Whether the loader can take an image whole: the flags 0 or 1, the
// selector bytes 21, 51, 130 and the counter pair's sub-type in range, every
// option within its list (the batch counter's output one of its four codes)
// and every value field made of digits with its row's separator in place.
bool fImageLoadable_J8(const SettingsImage& image);

// Applies a settings image to the window, loading and showing it: key
// protection, power saving, the function configuration the image names,
// the lists and the digit captions of that configuration and the common
// strip. An image fImageLoadable_J8 refuses returns `code` (18 for a file,
// 21 for an upload) before anything is touched; otherwise 0.
std::int16_t fLoadSetting_J8(const SettingsImage& image, std::int16_t code);

} // namespace varn
