#pragma once
// The device images of the families, rebuilt by the encoders before every
// download or compare and read by the writers and the compare.
#include "transfer/device_image.h"

namespace varn {

DeviceImage_J2& fImage_J2();
DeviceImage_J4& fImage_J4();
DeviceImage_J8& fImage_J8();

} // namespace varn
