#pragma once
// The third series' settings as the encoders read them.
#include "device/encoders_third_series.h"
#include "device/settings_j8.h"

namespace varn {

// The bytes under their own names; each row as the captions of elements
// 0..6, one character each (a digit cell that is not one character reads
// "?", which no encoder takes).
EncoderInput_J8 fEncoderInput_J8(const SettingsJ8& s);

} // namespace varn
