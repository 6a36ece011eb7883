#pragma once
// The envelope of a settings image (bytes 0..7: format version and model
// code), shared by every family: its check when a file is opened, the family
// of an uploaded record, and the writing of it.
#include "base/shared_state.h"

#include <QString>
#include <cstdint>

namespace varn {

struct ImageEnvelope {
    int code = 0;        // 0, or the error code refusing the image
    int macTypeCode = 0; // model code of the family
};

// The envelope of an opened settings file: version "0100" (hexadecimal 256,
// else 19; not hexadecimal 18) and family "01".."04" (else 18). Bytes 6..7
// are not examined.
ImageEnvelope fCheckImageEnvelope(const SettingsImage& image);

// The model code of the family an upload reported ("J8", "J2", "J4", "J6");
// 0 for any other text.
int fModelCodeOfUploadFamily(const QString& family);

// The envelope every settings-image writer puts in bytes 0..7, after filling
// the image with "0": "0100" and the model code in four upper-case
// hexadecimal digits.
void fWriteImageEnvelope(SettingsImage& image, int macTypeCode);

} // namespace varn
