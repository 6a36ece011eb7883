/*
 * Defines the device mirror bytes; each starts at 0 until a monitor start or a compare writes it.
 */
#include "editor_common/device_mirror.h"

namespace varn {

std::uint8_t nFunction_Dev = 0;
std::uint8_t nChannelBKind_Dev_J8 = 0;
std::uint8_t nDualFunc_Dev_J8 = 0;

} // namespace varn
