#pragma once
// Cells of a settings image, one ASCII character each: digit cells, hex
// cells, signed rows, option cells, and rows of cells read from and written
// to the digit-label editors. Every family's image body is a table of these
// cells; the routines here are the only readers and writers of them.
#include "base/shared_state.h"

#include <QString>

#include <cstdint>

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

// Whether `count` cells hold decimal digits; the first may also be "-" when
// `signAllowed` (a negative set value).
bool fDigitCells(const SettingsImage& image, int pos, int count, bool signAllowed = false);

// A row's element captions 0..count-1 into cells; false when a caption is
// empty (nothing is then guaranteed about the cells written so far).
bool fPutRowCells(SettingsImage& image, int pos, const DigitLabelEditor* row, int count = 6);
// Cells into a row's element captions 0..count-1.
void fLoadRowCells(const SettingsImage& image, int pos, DigitLabelEditor* row, int count = 6);

bool fWithin(int value, int lo, int hi);

} // namespace varn
