#pragma once
// The system flags of the third-series downloads.
#include "device/encoders_third_series.h"

#include <array>
#include <cstdint>
#include <optional>

namespace varn {

// Reads the six system-flag bytes 0x6F4..0x6F9, replaces the nibbles of the
// part being downloaded (0 both channels, 1 channel A, 2 channel B) and
// writes 0x6F4, 0x6F6, 0x6F8. 0, the code of a failed exchange, or 1 for a
// configuration it does not know (after the reads, before any write).
std::int16_t fWriteSysFlag_J8(const EncoderInput_J8& in, std::int16_t part);

// The system-flag bytes S0..S5 after a download of `part`, from the bytes
// read back: only the nibbles the configuration sets are replaced, every
// other keeps the instrument's. nullopt for a function group or paired
// function outside the known ones.
std::optional<std::array<std::uint8_t, 6>> fSysFlags_J8(const EncoderInput_J8& in, int part,
    const std::array<std::uint8_t, 6>& read);

} // namespace varn
