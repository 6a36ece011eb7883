// Which routine a transfer mode runs.
#include "base/identity.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"
#include "transfer/upload.h"

namespace varn {

TransferRoutine fTransferRoutine(std::int16_t upDownCompare, std::int16_t downloadGroup)
{
    switch (upDownCompare) {
    case 0: return &fUpload;
    case 2: return &fCompare;
    case 1: break;
    default: return nullptr;
    }
    switch (downloadGroup) {
    case 0: return &fDownload_J8_All; // it refuses settings that select no configuration itself
    case 1: return &fDownload_J8_A;
    case 2: return &fDownload_J8_B;
    case 3: return &fDownload_J2;
    case 4: return &fDownload_J4;
    default: return nullptr;
    }
}

void fResetTransferState()
{
    sUploadModelCode.clear();
    fTallyReset();
}

} // namespace varn
