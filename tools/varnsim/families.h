#pragma once
// Instrument families the simulator can stand in for, and the contents of
// their parameter memory when they are switched on.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnsim {

enum class Family { J2, J4, J6, J8 };

// "J2", "J4", "J6", "J8", case-insensitive.
std::optional<Family> parseFamily(std::string_view text);
std::string_view familyName(Family family);

// How an instrument tells a master what it is, as it holds it in its
// parameter memory. Written down here, on the instrument's side and apart
// from the program, so that a wrong constant in the program fails the
// end-to-end tests instead of being mirrored by the simulator.
constexpr int kIdentityAddress0 = 0x400;   // low byte: the identity byte
constexpr int kIdentityAddress1 = 0x402;   // low byte: the identity byte again
constexpr int kTypeAddress = 0x404;        // high byte: the instrument type; low byte 0x0A
constexpr int kWriteEnableAddress = 0x43E; // low byte 1: settings may be written over the line
constexpr std::uint8_t kIdentityByte = 0x5A;

// The instrument type the type register reports: J8 1, J2 2, J4 3, J6 4.
int instrumentType(Family family);

// 64 KiB, one byte per device address.
using Memory = std::vector<std::uint8_t>;
constexpr std::size_t kMemorySize = 0x10000;

// A freshly switched-on instrument: identity, write enable, every setting the
// program reads in range and present values that look like a running machine.
Memory defaultMemory(Family family, std::uint8_t checkByte);

// Moves the present values and output lamps on by `step` (one step per 100 ms
// of running), so that a monitor shows something happening.
void animate(Family family, Memory& mem, std::uint64_t step);

} // namespace varnsim
