#pragma once
// The value checks of the third series: before its settings are saved or
// downloaded, each numeric setting of the blocks concerned is tested
// against its range. Plain functions of a copy of the settings: a block
// check returns 0 or the code of the first value that fails; it shows
// nothing and changes nothing.
#include "device/settings_j8.h"

#include <QString>
#include <cstdint>

namespace varn {

// Whether `text` is a valid value of a kind: 0 when it is, 1 when not.
//   kind 0   1 .. 999999          six-digit set values, decimal point 0
//   kind 1   0.1 .. 99999.9       set values with decimal point 1
//   kind 2   0.01 .. 9999.99      output times, timer A in range 0, decimal point 2
//   kind 3   0.001 .. 999.999     decimal point 3; 99.999 with `limited` (prescale values)
//   kind 4   0.0001 .. 99.9999
//   kind 5   0 .. 9999.99         startup times
//   other    0 .. 0
// The text must be a plain decimal number: digits with at most one ".",
// at least one digit, nothing else. Digits after the point beyond the
// kind's number are allowed only when they are all "0" (12.340 is a valid
// kind 2, 12.345 is not).
std::int16_t fCheckValue(std::uint8_t kind, std::uint8_t limited, const QString& text);

// The text a check tests for a row: the captions of elements 0..5 with "."
// before the last `decimals` of them (none for 0).
QString fCheckText_J8(const QStringList& captions, int decimals);

// The block checks, with the codes they return:
//   fCheckTimerA_J8      set value 6, output time 7
//   fCheckChannelB_J8    counter: set value 8, output time 7, prescale 9;
//                        tachometer: set value 10, startup time 11, prescale 9
//   fCheckDualTimer_J8   set values 6, Timer_1 below Timer_0 13, output times 7
//   fCheckDualCounter_J8 set values 8, output times 7
//   fCheckDualTacho_J8   set values 10, startup time 11
std::int16_t fCheckTimerA_J8(const SettingsJ8& s);
std::int16_t fCheckChannelB_J8(const SettingsJ8& s);
std::int16_t fCheckDualTimer_J8(const SettingsJ8& s);
std::int16_t fCheckDualCounter_J8(const SettingsJ8& s);
std::int16_t fCheckDualTacho_J8(const SettingsJ8& s);

// Whether an output code of the 1-stage counter (and of the pair's counter
// B) has an output time: R-1, K-1, P-1 (3..5) and R-2 .. Q-2 (9..13).
constexpr bool fCounterOutputHasTime(int code) { return (code >= 3 && code <= 5) || (code >= 9 && code <= 13); }
// Whether timer A's output mode has an output time: all but 0 and 5.
constexpr bool fTimerOutputHasTime(int mode) { return mode != 0 && mode != 5; }

} // namespace varn
