#pragma once
// The upload: an instrument's settings read into the upload record
// nUploadBuf (the layout of a settings image), so that the main window can
// open it in the family's settings window like a settings file.
#include <QString>

#include <cstdint>

namespace varn {

// The value of the two registers at `address` (R0 there, R1 at + 2, one
// request) in a layout: 0 "dddd.dd" (R1, ".", R0's low byte), 1 "0dddddd"
// ("0", R1's low byte, R0), 2 "dd.ddd" (R1's low byte, ".", R0's last
// three), 3 "dddddd" (R1, R0's low byte). "" when the read fails or the
// layout is not 0..3 (then nothing is sent).
QString fReadBcdValue(std::int32_t station, std::int32_t address, std::int16_t layout);

// The readers of the three families: each reads the registers of the
// instrument's current function and writes the record positions of its
// settings. 0, or 1 when a read failed (its message shown) or what was
// read does not fit the record: a digit that is not 0..9, a selector
// outside its list, an option too large for its list.
std::int16_t fUpload_J8();
std::int16_t fUpload_J2();
std::int16_t fUpload_J4();

// The family code of the last upload's type register ("01".."04").
extern QString sUploadModelCode;

} // namespace varn
