/*
 * Checks and writes the envelope at the head of a settings image, and maps an upload's family name
 * to a model code. The envelope is eight hex cells: a four-cell value that must read 256, followed
 * by the model code. The check reads only cells 4 and 5 of the model code.
 */
#include "editor_common/settings_routing.h"

#include "base/errors.h"
#include "base/identity.h"
#include "editor_common/image_codec.h"

namespace varn {

ImageEnvelope fCheckImageEnvelope(const SettingsImage& image)
{
    ImageEnvelope r;
    const int version = fHexCells(image, 0, 4);
    if (version < 0) {
        r.code = kErrOpenFile;
        return r;
    }
    if (version != 256) {
        r.code = kErrVersion;
        return r;
    }
    // Cell 5's digit, 1 to 4, is the instrument type passed to fModelCode.
    if (image[4] != '0' || image[5] < '1' || image[5] > '4') {
        r.code = kErrOpenFile;
        return r;
    }
    r.macTypeCode = fModelCode(image[5] - '0');
    return r;
}

int fModelCodeOfUploadFamily(const QString& family)
{
    static const struct {
        const char* name;
        int type;
    } kFamilies[] = {
        { "J8", kTypeThirdSeries },
        { "J2", kTypeTimerSeries },
        { "J4", kTypeCounterSeries },
        { "J6", kTypeCombined },
    };
    for (const auto& f : kFamilies)
        if (family == QLatin1String(f.name))
            return fModelCode(f.type);
    // An unknown family name gives 0.
    return 0;
}

void fWriteImageEnvelope(SettingsImage& image, int macTypeCode)
{
    fPutHexCells(image, 0, 4, 256);
    fPutHexCells(image, 4, 4, macTypeCode & 0xFFFF);
}

} // namespace varn
