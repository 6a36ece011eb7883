#pragma once
// The reads the families' polls are made of, and the end every successful
// poll shares. Each read gives the link's code (0 on success) and changes
// its target only on success.
#include "monitor/lcd_record.h"
#include "monitor/monitor_state.h"

#include <cstdint>

namespace varn {

// The low byte of one register.
std::int16_t fPollByte(std::int32_t station, std::int32_t address, std::uint8_t& value);

// A row of digits from two registers, in the order `digits` puts them.
using LcdDigitOrder = LcdDigits (*)(std::uint16_t first, std::uint16_t second);
std::int16_t fPollDigits(std::int32_t station, std::int32_t address, LcdDigitOrder order, LcdDigits& row);

// After a successful poll: the work records drawn while the run is still
// active, and panel A's upper row as the log's first text.
void fEndPoll();

} // namespace varn
