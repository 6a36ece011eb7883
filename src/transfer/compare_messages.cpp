// The names of the parameters a compare can find different, by device
// byte address: one table for the third series, one for the timer series,
// the counter series and the combined instrument.
#include "transfer/compare.h"

#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <initializer_list>

namespace varn {

namespace {

// One inclusive address range, first..last, and the string-table number of its name. A joined
// value of 0 means there is no second text.
struct NameRow {
    int first;
    int last;
    int text;
    int joined = 0; // a second text, after "/"
};

// The rows are ascending and none overlap, so at most one row matches an address. Addresses in the
// gaps, such as 0x405..0x459, get the unknown name. Several blocks share a text, for example 310
// or 309, so different addresses can give the same name.
const NameRow kNames_J8[] = {
    { 0x400, 0x403, 305 }, { 0x404, 0x404, 294 }, { 0x45A, 0x45A, 307, 308 }, { 0x45C, 0x493, 310 },
    { 0x494, 0x497, 311 }, { 0x498, 0x499, 309 }, { 0x49A, 0x49B, 316 }, { 0x54C, 0x54D, 314 },
    { 0x54E, 0x54F, 317 }, { 0x550, 0x553, 315 }, { 0x554, 0x555, 313 }, { 0x556, 0x55D, 310 },
    { 0x55E, 0x55F, 312 }, { 0x560, 0x561, 309 }, { 0x562, 0x565, 311 }, { 0x606, 0x607, 306 },
    { 0x608, 0x608, 304 }, { 0x610, 0x611, 306 }, { 0x612, 0x613, 309 }, { 0x614, 0x615, 318 },
    { 0x626, 0x629, 319 }, { 0x630, 0x631, 306 }, { 0x632, 0x639, 310 }, { 0x63A, 0x63D, 309 },
    { 0x63E, 0x645, 311 }, { 0x670, 0x671, 306 }, { 0x672, 0x675, 310 }, { 0x676, 0x679, 311 },
    { 0x67A, 0x67B, 309 }, { 0x690, 0x693, 310 }, { 0x694, 0x695, 309 }, { 0x696, 0x697, 152 },
};

// The sign registers 0x6C6 and 0x6C8 have no row. The compare reports their differences at 0x6AF
// or 0x6B3 instead, and those addresses fall in the 0x6AC..0x6B3 row.
const NameRow kNames_J24[] = {
    { 0x432, 0x433, 306 }, { 0x434, 0x435, 316 }, { 0x436, 0x437, 317 }, { 0x438, 0x439, 325 },
    { 0x43C, 0x43D, 151 }, { 0x440, 0x441, 307 }, { 0x442, 0x443, 308 }, { 0x444, 0x445, 309 },
    { 0x446, 0x449, 311 }, { 0x44A, 0x44D, 310, 327 }, { 0x44E, 0x44F, 326 }, { 0x460, 0x463, 307 },
    { 0x464, 0x465, 308 }, { 0x466, 0x467, 320 }, { 0x468, 0x46F, 310 }, { 0x480, 0x481, 328 },
    { 0x482, 0x483, 307 }, { 0x484, 0x485, 309 }, { 0x486, 0x48D, 310 }, { 0x6A0, 0x6A1, 312 },
    { 0x6A2, 0x6A3, 309 }, { 0x6A4, 0x6A5, 314 }, { 0x6A6, 0x6A7, 313 }, { 0x6A8, 0x6AB, 315 },
    { 0x6AC, 0x6B3, 310 }, { 0x6B4, 0x6BB, 311 }, { 0x6BC, 0x6BD, 312 }, { 0x6BE, 0x6BF, 309 },
    { 0x6C0, 0x6C1, 318 }, { 0x6C2, 0x6C3, 333 }, { 0x6C4, 0x6C5, 319 },
};

// A linear scan that returns the first row containing the address. An address in no row gives its
// hexadecimal form in upper case: 0x6C6 gives "ADD:6C6  Unknow".
template <std::size_t N>
QString nameIn(const NameRow (&rows)[N], std::int32_t address)
{
    for (const NameRow& r : rows)
        if (address >= r.first && address <= r.last) {
            QString name = platform::LoadResString(r.text);
            // Only rows with a second text get the "/" and that text. For example, 0x44B names
            // 310/327.
            if (r.joined)
                name += QLatin1Char('/') + platform::LoadResString(r.joined);
            return name;
        }
    return QStringLiteral("ADD:") + QString::number(address, 16).toUpper() + QStringLiteral("  Unknow");
}

// String 291 is joined directly in front of the name, with no separator added. The box has an
// exclamation icon and only an OK button.
void showDifference(const QString& name)
{
    platform::ui().message(platform::LoadResString(291) + name, QStringLiteral("Compare"),
        platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

} // namespace

QString fCompareDiffName_J8(std::int32_t address) { return nameIn(kNames_J8, address); }
QString fCompareDiffName_J24(std::int32_t address) { return nameIn(kNames_J24, address); }

void fShowCompareDiff_J8(std::int32_t address) { showDifference(fCompareDiffName_J8(address)); }
void fShowCompareDiff_J24(std::int32_t address) { showDifference(fCompareDiffName_J24(address)); }

} // namespace varn
