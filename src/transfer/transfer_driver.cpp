// Which routine a transfer mode runs.
#include "base/identity.h"
#include "editor_common/settings_family.h"
#include "transfer/transfer.h"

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
    case 0: {
        const SettingsJ8 in = fSettingsOf<SettingsJ8>(kTypeThirdSeries);
        if (in.nFuncGroup_J8 == 0)
            return &fDownload_J8_All;
        if (in.nFuncGroup_J8 != 1)
            return nullptr;
        switch (in.nDualFunc_J8) {
        case 0: return &fDownload_J8_DualTimer;
        case 1: return &fDownload_J8_DualCounter;
        case 2: return &fDownload_J8_DualTacho;
        default: return nullptr;
        }
    }
    case 1: return &fDownload_J8_A;
    case 2: return &fDownload_J8_B;
    case 3: return &fDownload_J2;
    case 4: return &fDownload_J4;
    default: return nullptr;
    }
}

} // namespace varn
