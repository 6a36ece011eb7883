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
