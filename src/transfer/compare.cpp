#include "base/errors.h"
#include "transfer/transfer.h"

namespace varn {

std::int16_t fCompare()
{
    fShowErrMsg(kErrCompare);
    return kErrCompare;
}

} // namespace varn
