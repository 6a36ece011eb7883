#pragma once
// What the program last read of the instrument's own configuration: one
// byte per setting, written by the compare (and by the monitor's start),
// read by the monitor's polls. They describe the instrument on the line,
// never the settings being edited.
#include <cstdint>

namespace varn {

// The instrument's function: the third series' function group (0x606),
// the function number of the other families (0x432).
extern std::uint8_t nFunction_Dev;
// Third series: channel-B kind (0x610) and paired function (0x630).
extern std::uint8_t nChannelBKind_Dev_J8;
extern std::uint8_t nDualFunc_Dev_J8;

// The mirrors as at start-up: nothing read yet.
void fResetDeviceMirrors();

} // namespace varn
