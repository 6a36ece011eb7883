/*
 * Holds one device image per family in a function-local static, created on first use and shared by
 * every caller; fResetTransferState overwrites all three with default-built images, clears the
 * upload model code and resets the tally.
 */
#include "transfer/images.h"

#include "transfer/transfer.h"
#include "transfer/transfer_link.h"
#include "transfer/upload.h"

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

void fResetTransferState()
{
    fImage_J2() = DeviceImage_J2 {};
    fImage_J4() = DeviceImage_J4 {};
    fImage_J8() = DeviceImage_J8 {};
    sUploadModelCode.clear();
    fTallyReset();
}

} // namespace varn
