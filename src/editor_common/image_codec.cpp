#include "editor_common/image_codec.h"

#include "base/digits.h"
#include "editor_common/DigitLabelEditor.h"

namespace varn {

namespace {
void put(SettingsImage& image, int pos, char c) { image[static_cast<std::size_t>(pos)] = static_cast<std::uint8_t>(c); }
} // namespace

int fDecimalCell(const SettingsImage& image, int pos) { return fDecimalDigit(fCell(image, pos)); }

int fHexCell(const SettingsImage& image, int pos) { return fUpperHexDigit(fCell(image, pos)); }

int fHexCells(const SettingsImage& image, int pos, int len)
{
    int v = 0;
    for (int i = 0; i < len; ++i) {
        const int d = fHexDigit(fCell(image, pos + i));
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

void fPutDecimalCell(SettingsImage& image, int pos, int value)
{
    put(image, pos, QByteArray::number(value).at(0));
}

void fPutHexCell(SettingsImage& image, int pos, int value) { fPutHexCells(image, pos, 1, value & 0xF); }

void fPutHexCells(SettingsImage& image, int pos, int len, int value)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = len - 1; i >= 0; --i) {
        put(image, pos + i, digits[value & 0xF]);
        value >>= 4;
    }
}

bool fDigitCells(const SettingsImage& image, int pos, int count, bool signAllowed)
{
    for (int i = 0; i < count; ++i) {
        if (fDecimalCell(image, pos + i) >= 0)
            continue;
        if (i == 0 && signAllowed && fCell(image, pos) == '-')
            continue;
        return false;
    }
    return true;
}

bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString c = row->caption(i);
        if (c.isEmpty())
            return false;
        image[static_cast<std::size_t>(pos + i)] = static_cast<std::uint8_t>(c.at(0).unicode() & 0xFF);
    }
    return true;
}

void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, int count)
{
    for (int i = 0; i < count; ++i)
        row->setCaption(i, QString(QChar(fCell(image, pos + i))));
}

bool fWithin(int value, int lo, int hi) { return value >= lo && value <= hi; }

} // namespace varn
