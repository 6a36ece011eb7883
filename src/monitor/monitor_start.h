#pragma once
// The start of a monitoring run: the station check, the port, the
// instrument's identity, and its own type choosing the family whose start
// sets the run up.
#include "monitor/monitor_state.h"

#include <cstdint>

namespace varn {

// 0 when the family's start has set the run up; otherwise 1, or the port
// opening's code 1 or 2. A failed start leaves the port closed (the
// identity and type checks included), so the next Start opens it afresh.
std::int16_t fMonitorStart(MonitorInfo& info);

// The combined instrument: its function register (0x432) chooses the timer
// or the counter series' start; a function outside 0..8 fails with 23.
std::int16_t fMonitorStart_J6(MonitorInfo& info);

} // namespace varn
