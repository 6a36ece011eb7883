/*
 * Decides where a settings image goes and writes the envelope it is checked by. An opened file's
 * bytes 0..3 must read as hexadecimal 256 and bytes 4..5 as a family 1..4. An uploaded record is
 * matched by its family name instead. Both paths end in routeForType, which picks the loader, the
 * shown items and the refresh mode.
 */
#include "core/settings_routing.h"

#include "core/errors.h"
#include "link/device_identity.h"
#include "link/modbus_ascii.h"

namespace varn {

namespace {

// Model code and form number always follow the type; a type matching none of the four cases keeps
// ImageLoader::None and refreshMode -1.
ImageRoute routeForType(int type, int digit)
{
    ImageRoute r;
    r.macTypeCode = fModelCode(type);
    r.loadForm = static_cast<std::int16_t>(type);
    switch (type) {
    case kTypeThirdSeries:
        r.loader = ImageLoader::ThirdSeries;
        r.refreshMode = 0;
        break;
    case kTypeTimerSeries:
        r.loader = ImageLoader::TimerSet;
        r.timerItems = true;
        r.refreshMode = 1;
        break;
    case kTypeCounterSeries:
        r.loader = ImageLoader::CounterSet;
        r.counterItems = true;
        r.refreshMode = 2;
        break;
    case kTypeCombined:
        // The combined instrument loads by its function digit: 0..2 go to the timer loader with
        // refresh mode 1, and 3..8 to the counter loader with mode 2, so digit 5 gives CounterSet
        // and 2.
        r.loader = digit < 3 ? ImageLoader::TimerSet : ImageLoader::CounterSet;
        r.timerItems = r.counterItems = true;
        r.refreshMode = digit < 3 ? 1 : 2;
        break;
    default: break;
    }
    return r;
}

} // namespace

int fFunctionDigit(const SettingsImage& image)
{
    const std::uint8_t c = image[31];
    // A byte '7' gives 7, a byte 'A' gives 0.
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

ImageRoute fRouteOpenedImage(const SettingsImage& image)
{
    ImageRoute refused;
    int version = 0;
    // Reads bytes 0..3 as hexadecimal: "0100" gives ((0*16+1)*16+0)*16+0 = 256. A non-hex byte
    // refuses the image before the version is judged.
    for (int i = 0; i < 4; ++i) {
        const int d = fHexDigit(static_cast<char>(image[static_cast<std::size_t>(i)]));
        if (d < 0) {
            refused.code = kErrOpenFile;
            return refused;
        }
        version = version * 16 + d;
    }
    if (version != 256) {
        refused.code = kErrVersion;
        return refused;
    }
    if (image[4] != '0' || image[5] < '1' || image[5] > '4') {
        refused.code = kErrOpenFile;
        return refused;
    }
    const int type = image[5] - '0';
    const int digit = fFunctionDigit(image);
    if (type == kTypeCombined && digit > 8) {
        refused.code = kErrOpenFile;
        return refused;
    }
    return routeForType(type, digit);
}

ImageRoute fRouteUploadedRecord(const QString& family, const SettingsImage& record)
{
    if (family == QLatin1String("J8"))
        return routeForType(kTypeThirdSeries, 0);
    if (family == QLatin1String("J2"))
        return routeForType(kTypeTimerSeries, 0);
    if (family == QLatin1String("J4"))
        return routeForType(kTypeCounterSeries, 0);
    if (family == QLatin1String("J6"))
        return routeForType(kTypeCombined, fFunctionDigit(record));
    return {};
}

void fWriteImageEnvelope(SettingsImage& image, int macTypeCode)
{
    // Both fields are padded to four digits: 256 gives "100" and then "0100". A code masked to
    // 0xFFFF never needs more than four digits.
    const QByteArray version = QByteArray::number(256, 16).toUpper().rightJustified(4, '0');
    const QByteArray model = QByteArray::number(macTypeCode & 0xFFFF, 16).toUpper().rightJustified(4, '0');
    for (int i = 0; i < 4; ++i) {
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(version.at(i));
        image[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(model.at(i));
    }
}

} // namespace varn
