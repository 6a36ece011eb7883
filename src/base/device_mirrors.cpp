/*
 * Defines the three instrument mirrors, each starting at zero, and the reset that zeroes them.
 */
#include "base/device_mirrors.h"

namespace varn {

std::uint8_t nFunction_Dev = 0;
std::uint8_t nChannelBKind_Dev_J8 = 0;
std::uint8_t nDualFunc_Dev_J8 = 0;

void fResetDeviceMirrors()
{
    nFunction_Dev = 0;
    nChannelBKind_Dev_J8 = 0;
    nDualFunc_Dev_J8 = 0;
}

} // namespace varn
