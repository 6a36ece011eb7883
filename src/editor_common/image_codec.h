#pragma once
// Cells of a settings image, one ASCII character each: digit cells, hex
// cells, signed rows, option cells, and rows of cells read from and written
// to the digit-label editors. Every family's image body is a table of these
// cells (the second half of this header); the routines here are the only
// readers and writers of them.
#include "base/shared_state.h"
#include "platform/controls.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace varn {

class DigitLabelEditor;


// The character at a position.
inline std::uint8_t fCell(const SettingsImage& image, int pos) { return image[static_cast<std::size_t>(pos)]; }

// A decimal digit cell's value, -1 for any other character.
int fDecimalCell(const SettingsImage& image, int pos);
// An upper-case hexadecimal digit cell's value, -1 for any other character.
int fHexCell(const SettingsImage& image, int pos);
// The value of `len` hexadecimal cells of either case; -1 when any is not one.
int fHexCells(const SettingsImage& image, int pos, int len);

// Writes a value as the first character of its decimal text: the digit for
// 0..9, "-" for a negative value.
void fPutDecimalCell(SettingsImage& image, int pos, int value);
// Writes a value 0..15 as one upper-case hexadecimal digit.
void fPutHexCell(SettingsImage& image, int pos, int value);
// Writes a value as `len` upper-case hexadecimal digits.
void fPutHexCells(SettingsImage& image, int pos, int len, int value);

// A row's element captions 0..count-1 into cells; false when a caption is
// empty (nothing is then guaranteed about the cells written so far).
bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, int count = 6);
// Cells into a row's element captions 0..count-1.
void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, int count = 6);

bool fWithin(int value, int lo, int hi);

// ====================================================================
// Tables of cells. A body is a list of blocks, each a table of cells in
// the order of their positions; the walks below write the cells from the
// settings model, check an image against them, and apply an image to the
// window's lists and rows in table order (each list before the rows it
// lays out). `Host` is the class that holds the lists and rows (a window
// or one of its panes).
// ====================================================================

// How an option cell holds its value.
enum class CellKind {
    Decimal, // the first character of the value's decimal text ("-" for a negative value)
    Hex,     // one upper-case hexadecimal digit, 0..15
};

// The value of the cell at `pos` read as `kind`; -1 for a character that is
// no such digit. `width` decimal cells read as one number ("100").
int fCellValue(const SettingsImage& image, int pos, CellKind kind, int width = 1);

// A condition on an image: the value of the cell at `pos` is one of `values`
// (0..15, a bit each). A condition without a position always holds.
struct CellIs {
    int pos = -1;
    CellKind kind = CellKind::Decimal;
    std::uint16_t values = 0;

    bool holds(const SettingsImage& image) const;
};
constexpr CellIs fCellIs(int pos, std::initializer_list<int> values, CellKind kind = CellKind::Decimal)
{
    std::uint16_t bits = 0;
    for (int v : values)
        bits = static_cast<std::uint16_t>(bits | (1u << v));
    return { pos, kind, bits };
}

// Where an option cell's value lives in the settings model.
struct ValueRef {
    std::uint8_t* byte = nullptr;
    std::int16_t* word = nullptr;

    constexpr ValueRef(std::uint8_t* b) : byte(b) { }
    constexpr ValueRef(std::int16_t* w) : word(w) { }
    int get() const { return byte ? *byte : word ? *word : 0; }
};

// When element 0 of a digit row may hold "-" (a negative value): while the
// cell at `pos` (read as `kind`) holds at least `from`. Never by default.
struct SignRule {
    int pos = -1;
    CellKind kind = CellKind::Hex;
    int from = 0;

    bool allows(const SettingsImage& image) const;
};

// The elements of a digit row in the order their cells stand in the image;
// by default the six digits 0..5. An element 6 (the separator) is written
// and loaded like the digits but never checked.
struct RowElements {
    std::array<int, 7> element { 0, 1, 2, 3, 4, 5, 6 };
    int count = 6;
};

bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, const RowElements& elements);
void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, const RowElements& elements);
// Whether a row's cells hold digits ("-" in element 0's cell where allowed).
bool fRowCellsAllowed(const SettingsImage& image, int pos, const RowElements& elements, bool signAllowed);

// One cell of a body: an option cell or the cells of a digit row.
template <class Host>
struct ImageCell {
    enum class Type { Option, Row };
    Type type;
    int pos;

    // An option: its kind, the values the image may hold (lo..hi), where the
    // value lives, and the list whose entry loading chooses (none: the
    // caller applies the value itself, as with a window's function). The
    // entry of a value is the value itself unless `entry` says otherwise.
    CellKind kind = CellKind::Decimal;
    int lo = 0;
    int hi = 0;
    ValueRef value = static_cast<std::uint8_t*>(nullptr);
    platform::ListBox* Host::*list = nullptr;
    int (*entry)(int value, const SettingsImage& image) = nullptr;

    // A digit row: its elements and its sign rule.
    DigitLabelEditor* Host::*row = nullptr;
    RowElements elements {};
    SignRule sign {};

    static constexpr ImageCell option(int pos, CellKind kind, int lo, int hi, ValueRef value,
        platform::ListBox* Host::*list = nullptr, int (*entry)(int, const SettingsImage&) = nullptr)
    {
        ImageCell c { Type::Option, pos };
        c.kind = kind;
        c.lo = lo;
        c.hi = hi;
        c.value = value;
        c.list = list;
        c.entry = entry;
        return c;
    }

    static constexpr ImageCell digits(
        int pos, DigitLabelEditor* Host::*row, SignRule sign = {}, RowElements elements = {})
    {
        ImageCell c { Type::Row, pos };
        c.row = row;
        c.sign = sign;
        c.elements = elements;
        return c;
    }
};

// A block of a body: its cells, in the image only while `when` holds (a
// condition on a cell written, checked or applied before the block).
template <class Host>
struct CellBlock {
    std::span<const ImageCell<Host>> cells;
    CellIs when {};
};

// A check beyond a cell's own range: where both conditions hold, the value
// of `width` cells from `pos` (read as `kind`) is within lo..hi.
struct CellCheck {
    int pos;
    CellKind kind;
    int width;
    int lo;
    int hi;
    CellIs when {};
    CellIs andWhen {};
};
bool fChecksPass(const SettingsImage& image, std::span<const CellCheck> checks);

// Writes every cell of the blocks in force from the model and the host's
// rows. False when a row has an empty caption (the cells written so far
// stay).
template <class Host>
bool fPutCells(SettingsImage& image, const Host& host, std::span<const CellBlock<Host>> blocks)
{
    for (const CellBlock<Host>& b : blocks) {
        if (!b.when.holds(image))
            continue;
        for (const ImageCell<Host>& c : b.cells) {
            if (c.type == ImageCell<Host>::Type::Row) {
                if (!fPutRowCells(image, c.pos, host.*c.row, c.elements))
                    return false;
            } else if (c.kind == CellKind::Hex) {
                fPutHexCell(image, c.pos, c.value.get());
            } else {
                fPutDecimalCell(image, c.pos, c.value.get());
            }
        }
    }
    return true;
}

// Whether every cell of the blocks in force holds what its table allows:
// option values within their range, digit rows of digits (a sign where the
// row's rule allows one).
template <class Host>
bool fCellsAllowed(const SettingsImage& image, std::span<const CellBlock<Host>> blocks)
{
    for (const CellBlock<Host>& b : blocks) {
        if (!b.when.holds(image))
            continue;
        for (const ImageCell<Host>& c : b.cells) {
            const bool ok = c.type == ImageCell<Host>::Type::Row
                ? fRowCellsAllowed(image, c.pos, c.elements, c.sign.allows(image))
                : fWithin(fCellValue(image, c.pos, c.kind), c.lo, c.hi);
            if (!ok)
                return false;
        }
    }
    return true;
}

// Applies the blocks in force to the host, in table order: each option's
// list is set to the value's entry (its handler stores the byte and lays
// out what depends on it), each row gets its captions. Options without a
// list are left to the caller. False when a list has no such entry (what
// was applied before stays).
template <class Host>
bool fApplyCells(const SettingsImage& image, Host& host, std::span<const CellBlock<Host>> blocks)
{
    for (const CellBlock<Host>& b : blocks) {
        if (!b.when.holds(image))
            continue;
        for (const ImageCell<Host>& c : b.cells) {
            if (c.type == ImageCell<Host>::Type::Row) {
                fLoadRowCells(image, c.pos, host.*c.row, c.elements);
            } else if (c.list) {
                const int value = fCellValue(image, c.pos, c.kind);
                if (!(host.*c.list)->setListIndex(c.entry ? c.entry(value, image) : value))
                    return false;
            }
        }
    }
    return true;
}

} // namespace varn
