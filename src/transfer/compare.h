#pragma once
// The compare: the settings being edited against the instrument's, byte
// by byte, stopping at the first difference, and the message naming it.
#include "device/encoders_third_series.h"
#include "device/encoders_timer_counter.h"

#include <QString>

#include <cstdint>

namespace varn {

// The family compares of one snapshot of the settings. Each sets `firstDifference` to the address of the
// first byte that differs (0 for none) and returns 0; or returns 24 when a
// read failed (its message shown) and 23 when the settings could not be
// encoded.
std::int16_t fCompare_J8(const EncoderInput_J8& in, std::int32_t& firstDifference);
std::int16_t fCompare_J2(const EncoderInput_J2& in, std::int32_t& firstDifference);
std::int16_t fCompare_J4(const EncoderInput_J4& in, std::int32_t& firstDifference);

// The name of a differing device byte: the parameter it belongs to, or
// "ADD:" with the address in hexadecimal and "  Unknow".
QString fCompareDiffName_J8(std::int32_t address);
QString fCompareDiffName_J24(std::int32_t address);

// "Program different :" with the name, in a box titled "Compare".
void fShowCompareDiff_J8(std::int32_t address);
void fShowCompareDiff_J24(std::int32_t address);

} // namespace varn
