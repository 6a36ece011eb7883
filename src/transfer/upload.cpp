#include "base/errors.h"
#include "link/link.h"
#include "transfer/transfer.h"

namespace varn {

// Not built yet: reports failure once the port is open.
std::int16_t fUpload()
{
    if (fCommOpen() != 0)
        return kErrUpload;
    fShowErrMsg(kErrUpload);
    return kErrUpload;
}

} // namespace varn
