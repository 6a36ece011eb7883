#pragma once
// Device mirror bytes that both the monitor's start and the compare write:
// what the instrument on the line reports about itself, never the settings
// being edited. Each keeps its value until the next start or compare
// writes it.
#include <cstdint>

namespace varn {

// The instrument's function: the third series' function group (register
// 0x606); for the other families the function number (register 0x432).
extern std::uint8_t nFunction_Dev;
// Third series: channel-B kind in function group 0 (0x610) and the paired
// function in group 1 (0x630).
extern std::uint8_t nChannelBKind_Dev_J8;
extern std::uint8_t nDualFunc_Dev_J8;

} // namespace varn
