#include "transfer/images.h"

namespace varn {

DeviceImage_J2& fImage_J2()
{
    static DeviceImage_J2 image;
    return image;
}

DeviceImage_J4& fImage_J4()
{
    static DeviceImage_J4 image;
    return image;
}

DeviceImage_J8& fImage_J8()
{
    static DeviceImage_J8 image;
    return image;
}

} // namespace varn
