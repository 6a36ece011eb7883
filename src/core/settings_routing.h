#pragma once
// Where a settings image goes: the checks of its envelope (bytes 0..7) and
// the choice of the family's window and loader, for an opened file and for
// an uploaded record.
#include "core/shared_state.h"

#include <QString>
#include <cstdint>

namespace varn {

enum class ImageLoader { None, ThirdSeries, TimerSet, CounterSet };

struct ImageRoute {
    int code = 0;            // 0, or the error code refusing the image
    int macTypeCode = 0;     // model code of the family
    ImageLoader loader = ImageLoader::None;
    std::int16_t loadForm = 0;   // frmMDI::nLoadForm of the family
    bool timerItems = false;     // function items 0..2 shown
    bool counterItems = false;   // function items 3..8 shown
    std::int16_t refreshMode = -1; // after an upload
};

// The function digit of a timer or counter body (byte 31) read as a
// decimal digit; a character that is no digit counts as 0.
int fFunctionDigit(const SettingsImage& image);

// The route of an opened settings file: version "0100" (hexadecimal 256,
// else 19; not hexadecimal 18), family "01".."04" (else 18), and for the
// combined instrument the function digit 0..8 (else 18).
ImageRoute fRouteOpenedImage(const SettingsImage& image);

// The route of an uploaded record by the family the upload reported; a
// family of none of the four gives ImageLoader::None.
ImageRoute fRouteUploadedRecord(const QString& family, const SettingsImage& record);

// The envelope every settings-image writer puts in bytes 0..7, after
// filling the image with "0": "0100" and the model code in four upper-case
// hexadecimal digits.
void fWriteImageEnvelope(SettingsImage& image, int macTypeCode);

} // namespace varn
