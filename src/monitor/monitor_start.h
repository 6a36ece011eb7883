#pragma once
// The start of a monitoring run: the station check, the port, the
// instrument's identity, and its own type choosing, once for the run, the
// family whose start sets the run up and whose poll the window's clock
// runs.
#include "monitor/monitor_state.h"

#include <cstdint>

namespace varn {

// A family's poll of the instrument at a station: 0, or the code of a read
// that failed (the last drawing stays).
using PollRoutine = std::int16_t (*)(std::int32_t station);

// 0 when the family's start has set the run up; otherwise 1, or the port
// opening's code 1 or 2. A failed start leaves the port closed (the
// identity and type checks included), so the next Start opens it afresh.
std::int16_t fMonitorStart(MonitorInfo& info);

// The poll the last successful start chose; nullptr before one.
PollRoutine fMonitorPoll();

// Whether the instrument now answering at the run's station is the one the
// last successful start identified: its identity bytes, the same type and
// the same function (timer and counter series, combined instrument) or
// configuration (third series) as the start read. A port that went away and
// came back under its name may lead to another instrument, or to the same
// one switched to another function, whose values the run must not show.
// 0 when it is the same; the failed read's code; 4 for identity bytes that
// are not an instrument's, 20 for another type, function or configuration.
// Silent as the polls are: no message, the port left open.
std::int16_t fMonitorCheckIdentity();

} // namespace varn
