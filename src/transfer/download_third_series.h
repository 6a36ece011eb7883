#pragma once
// The writers of the third-series downloads and the system flags.
#include "device/encoders_third_series.h"

#include <array>
#include <cstdint>
#include <optional>

namespace varn {

// The block writers, to station nDeviceID, from the image the download has
// just encoded. Each returns 0 or the code of the first failed write.
std::int16_t fWriteTimerBlock_J8(const DeviceImage_J8& image); // 0x606 := 0, timer words
// 0x606, 0x610, counter or tachometer words
std::int16_t fWriteChannelB_J8(const DeviceImage_J8& image, std::uint8_t group, std::int16_t kind);
std::int16_t fWriteDualTimerBlock_J8(const DeviceImage_J8& image); // 0x606 := 1, dual-timer words
// 0x606 := 1, 0x630 := 1, pair words, 0x610 := 0, counter words
std::int16_t fWriteDualCounterBlock_J8(const DeviceImage_J8& image);
// 0x630 := 2, its words, channel B, 0x49A
std::int16_t fWriteDualTachoBlock_J8(const EncoderInput_J8& in, const DeviceImage_J8& image);
// 0x49A := signal width, 0x54E := NPN/PNP, 0x696 := power saving; 0 or 1.
std::int16_t fWriteCommonFlags_J8(const EncoderInput_J8& in);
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
