#pragma once
// Monitoring an instrument of the counter series, and the combined
// instrument while its function is a counter (3 1-stage counter, 4
// 2-stage counter, 5 total counter, 6 batch counter, 7 dual counter, 8
// tachometer): the start and the poll.
#include "monitor/monitor_state.h"

#include <QString>

#include <cstdint>

namespace varn {

// The start: 0 when the run is set up (also when the run was no longer
// active on entry), 1 when a read failed. A function of another family, or
// a code without a text, fails with its message (20, 23), the port closed.
std::int16_t fMonitorStart_J4(MonitorInfo& info);

// Static icons of both panels for a function, its decimal places and a
// code (the output mode; for the tachometer its output mode too, whose
// HI_LO and AREA light panel A's letter A).
void fInitLcd_J4(std::int16_t function, std::int16_t dotAdj, std::int16_t code);

// One poll: 0, or 1 when the function's routine failed (nothing is then
// drawn and the log texts stay).
std::int16_t fDisplay_J4(std::int32_t station);
std::int16_t fDisplayCounter1_J4(std::int32_t station);
std::int16_t fDisplayCounter2_J4(std::int32_t station);
std::int16_t fDisplayTotal_J4(std::int32_t station);
std::int16_t fDisplayBatch_J4(std::int32_t station);
std::int16_t fDisplayDual_J4(std::int32_t station);
std::int16_t fDisplayTacho_J4(std::int32_t station);

// The readers, each 0 or 1.
std::int16_t fReadSetValue_J4(std::int32_t station, int kind);
std::int16_t fReadPresentValue_J4(std::int32_t station, int kind);
std::int16_t fReadDualValue_J4(std::int32_t station);
std::int16_t fReadLamps_J4(std::int32_t station, int bothPanels);

// Texts built from the reply's characters: the prescale (0x6A8, 0x6AA)
// "dd.ddd", an output time (lower and upper register) "Hold" or "ddd.ddd",
// and the tachometer's times "dd.dd". An output time whose characters are
// not decimal digits gives "".
QString fPrescaleText_J4(std::uint16_t reg6A8, std::uint16_t reg6AA);
QString fOutputTimeText_J4(std::uint16_t lower, std::uint16_t upper);
QString fTachoTimeText_J4(std::uint16_t reg);

} // namespace varn
