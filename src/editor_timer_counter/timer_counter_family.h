#pragma once
// The family seam of the timer series (522), the counter series (778) and
// the combined instrument "VARN - 3" (1034): one settings window,
// frmModeSetting_J4, with a timer set and a counter set.
#include "editor_common/settings_family.h"

namespace varn {

SettingsFamily& fTimerCounterFamily();

// The function digit of a timer or counter body (byte 31) read as a decimal
// digit; a character that is no digit counts as 0.
int fFunctionDigit(const SettingsImage& image);

// The set of the window an image of `macTypeCode` is loaded into: the timer
// series' images hold the timer set, the counter series' the counter set,
// and the combined instrument's the set of its function digit (0..2 timer,
// 3..8 counter; a higher digit is refused).
enum class TimerCounterSet { Refused, Timer, Counter };
TimerCounterSet fImageSet(const SettingsImage& image, int macTypeCode);

} // namespace varn
