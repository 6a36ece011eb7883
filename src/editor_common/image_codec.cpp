/*
 * Reads and writes the one-character cells of a settings image: single decimal or hexadecimal
 * digits, multi-cell numbers, and rows of cells copied to and from DigitLabelEditor captions.
 * fCellValue is the common reader that CellIs, SignRule and fChecksPass rely on. A cell that is
 * not a digit reads as -1, so it fails any range that starts at 0. The count-only row overloads
 * keep the default element order and only limit how many elements are used.
 */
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
        // The most significant cell comes first, so "0100" gives 0, 1, 16, 256. One non-hex cell
        // makes the whole value -1.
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
    // Fills from the last cell backwards, taking the low nibble each time, so 256 over four cells
    // writes "0100".
    for (int i = len - 1; i >= 0; --i) {
        put(image, pos + i, digits[value & 0xF]);
        value >>= 4;
    }
}

namespace {
RowElements firstElements(int count)
{
    RowElements e;
    e.count = count;
    return e;
}
} // namespace

bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, int count)
{
    return fPutRowCells(image, pos, row, firstElements(count));
}

void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, int count)
{
    fLoadRowCells(image, pos, row, firstElements(count));
}

bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, const RowElements& elements)
{
    for (int i = 0; i < elements.count; ++i) {
        const QString c = row->caption(elements.element[static_cast<std::size_t>(i)]);
        // Stops at the first empty caption, and the cells already written stay. Only the low byte
        // of the caption's first character is stored.
        if (c.isEmpty())
            return false;
        put(image, pos + i, static_cast<char>(c.at(0).unicode() & 0xFF));
    }
    return true;
}

void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, const RowElements& elements)
{
    for (int i = 0; i < elements.count; ++i)
        row->setCaption(elements.element[static_cast<std::size_t>(i)], QString(QChar(fCell(image, pos + i))));
}

bool fRowCellsAllowed(const SettingsImage& image, int pos, const RowElements& elements, bool signAllowed)
{
    for (int i = 0; i < elements.count; ++i) {
        const int element = elements.element[static_cast<std::size_t>(i)];
        if (element == DigitLabelEditor::kSeparator || fDecimalCell(image, pos + i) >= 0)
            continue;
        // The sign test uses the element number, not the cell index, so it follows element 0
        // wherever RowElements places it.
        if (element == 0 && signAllowed && fCell(image, pos + i) == '-')
            continue;
        return false;
    }
    return true;
}

bool fWithin(int value, int lo, int hi) { return value >= lo && value <= hi; }

int fCellValue(const SettingsImage& image, int pos, CellKind kind, int width)
{
    if (kind == CellKind::Hex)
        return width == 1 ? fHexCell(image, pos) : -1;
    int v = 0;
    for (int i = 0; i < width; ++i) {
        const int d = fDecimalCell(image, pos + i);
        if (d < 0)
            return -1;
        // "100" over three cells builds 1, 10, 100, and any non-digit makes the whole value -1.
        v = v * 10 + d;
    }
    return v;
}

bool CellIs::holds(const SettingsImage& image) const
{
    if (pos < 0)
        return true;
    const int v = fCellValue(image, pos, kind);
    // -1 and values of 16 or more are rejected before the shift. For example, fCellIs(p, {1, 3})
    // holds only for '1' or '3'.
    return v >= 0 && v < 16 && (values & (1u << v)) != 0;
}

bool SignRule::allows(const SettingsImage& image) const
{
    return pos >= 0 && fCellValue(image, pos, kind) >= from;
}

bool fChecksPass(const SettingsImage& image, std::span<const CellCheck> checks)
{
    // A check applies only where both conditions hold. Default conditions have no position and
    // always hold, so an unconditioned check always applies.
    for (const CellCheck& c : checks)
        if (c.when.holds(image) && c.andWhen.holds(image)
            && !fWithin(fCellValue(image, c.pos, c.kind, c.width), c.lo, c.hi))
            return false;
    return true;
}

} // namespace varn
