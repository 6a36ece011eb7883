#pragma once
// Monitoring an instrument of the third series: two channels in seven
// function configurations (group 0: a timer on channel A with a counter or
// a tachometer on channel B; group 1: a 2-stage timer, a counter pair or a
// tachometer with two set values over both panels).
#include "monitor/monitor_state.h"

#include <QString>

#include <cstdint>

namespace varn {

// The start: 0 when the run is set up (also when the run was no longer
// active on entry), 1 when a read failed or the run was stopped during it.
// A configuration the poll cannot follow (a function group of 2 or more, a
// timer mode code outside 0..7) or a code without a text fails with 23,
// its message and the port closed.
std::int16_t fMonitorStart_J8(MonitorInfo& info);

// Static icons.
void fInitLcdTimerA_J8(int modeCode);
void fInitLcdChannelB_J8(int kind, int inputMode, int dotAdj);
void fInitLcd2StageTimer_J8();
void fInitLcdCounters_J8();
void fInitLcdDualTacho_J8();

// One poll: 0, or the code of the first failed read (nothing is then
// drawn and the log texts stay).
std::int16_t fDisplay_J8(std::int32_t station);
std::int16_t fDisplayTimerA_J8(std::int32_t station);
std::int16_t fDisplayChannelB_J8(std::int32_t station, int kind, int dotAdj);
std::int16_t fDisplay2StageTimer_J8(std::int32_t station);
std::int16_t fDisplayCounters_J8(std::int32_t station);
std::int16_t fDisplayDualTacho_J8(std::int32_t station);

// A number made of reply characters and a point, written in its shortest
// form: "01.000" gives "1", "12.500" "12.5", "0000.00" "0".
QString fShortNumber_J8(const QString& digits);
// The menu code: the low byte of each system-flag register 0x6F4..0x6F9,
// its two characters swapped.
QString fMenuCode_J8(const std::uint8_t (&flags)[6]);

} // namespace varn
