// The third-series downloads.
#include "base/errors.h"
#include "transfer/transfer.h"

namespace varn {

namespace {
std::int16_t notYet()
{
    fShowErrMsg(kErrDownload);
    return 1;
}
} // namespace

std::int16_t fDownload_J8_All() { return notYet(); }
std::int16_t fDownload_J8_A() { return notYet(); }
std::int16_t fDownload_J8_B() { return notYet(); }
std::int16_t fDownload_J8_DualTimer() { return notYet(); }
std::int16_t fDownload_J8_DualCounter() { return notYet(); }
std::int16_t fDownload_J8_DualTacho() { return notYet(); }

} // namespace varn
