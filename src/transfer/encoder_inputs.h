#pragma once
// What the transfers read of the settings windows, in one place per family
// (encoder_inputs_j4.cpp, encoder_inputs_j8.cpp): the option bytes and the
// captions of the digit rows, as the encoders' inputs. Nothing else in the
// transfers knows a window.
#include "transfer/encoders_third_series.h"
#include "transfer/encoders_timer_counter.h"

namespace varn {

// The timer set and the counter set of the timer/counter window (the rows
// empty while the window is not loaded).
EncoderInput_J2 fEncoderInput_J2();
EncoderInput_J4 fEncoderInput_J4();

// The third-series window's settings.
EncoderInput_J8 fEncoderInput_J8();

// The third-series window's value checks: 0, or the code of the first value
// out of range (the checks show nothing).
enum class ValueCheck_J8 { TimerA, ChannelB, DualTimer, DualCounter, DualTacho };
std::int16_t fValueCheck_J8(ValueCheck_J8 check);

} // namespace varn
