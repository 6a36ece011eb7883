#pragma once
// The instrument's parameter memory as the PC wants it to be: blocks of
// byte addresses, each byte with the value it should hold and a flag saying
// whether it belongs to a setting that a download writes and a compare
// checks. The encoders fill the blocks from the settings being edited; the
// writers and the compare only read them.
#include <QString>

#include <cstdint>
#include <vector>

namespace varn {

// One register write (Modbus function 06): the register at an even byte
// address A and the value data(A) + 256 * data(A + 1).
struct RegisterWrite {
    std::uint16_t address = 0;
    std::uint16_t value = 0;
    friend bool operator==(const RegisterWrite&, const RegisterWrite&) = default;
};

class DeviceImageBlock {
public:
    // A block covers first..last; first is even and last is odd, so every
    // register of the block is whole.
    DeviceImageBlock(std::uint16_t first, std::uint16_t last);

    std::uint16_t first() const { return m_first; }
    std::uint16_t last() const { return m_last; }
    bool contains(int address) const { return address >= m_first && address <= m_last; }

    // Every byte := fill, every used flag := used.
    void clear(std::uint8_t fill, bool used);

    // Addresses outside the block throw std::out_of_range: the maps that
    // address the blocks are fixed, so that is a slip in a map.
    std::uint8_t data(int address) const;
    bool used(int address) const;
    // Stores one byte and marks it used.
    void setData(int address, std::uint8_t value);
    // Marks a byte used or not without changing it.
    void setUsed(int address, bool used);

    // The register at even address A: data(A) + 256 * data(A + 1).
    std::uint16_t registerValue(int address) const;
    // Stores a one-byte setting: low byte the value, high byte 0, both used.
    void setOption(int address, std::uint8_t value);

    // The registers a download writes: every even address whose own used
    // flag is set, ascending.
    std::vector<RegisterWrite> usedRegisters() const;

private:
    std::size_t index(int address) const;

    std::uint16_t m_first;
    std::uint16_t m_last;
    std::vector<std::uint8_t> m_data;
    std::vector<bool> m_used;
};

// Packed decimal: eight decimal digits D1..D8 spread over the four bytes
// A..A+3 so that register A reads D5 D6 D7 D8 and register A + 2 reads
// D1 D2 D3 D4 (each byte is two digits, the first in the high nibble).
// Sets the four used flags. False, and nothing stored, unless `digits` is
// exactly eight characters 0..9.
bool fPlaceBcd(DeviceImageBlock& block, int address, const QString& digits);

// True when the text is made of decimal digits only (and is not empty).
bool fIsDecimalDigits(const QString& text);

// ---------------------------------------------------------------------------
// The blocks of each family.

// Timer series: one block, cleared to 0 and not used.
struct DeviceImage_J2 {
    DeviceImageBlock nImage_J2{0x432, 0x48D};
};

// Counter series: the common words (cleared to 0, not used) and the counter
// words (cleared to 0 and all used: every counter register is written).
struct DeviceImage_J4 {
    DeviceImageBlock nImageCommon_J4{0x432, 0x43D};
    DeviceImageBlock nImageCounter_J4{0x6A0, 0x6C9};
};

// Third series: seven blocks, each cleared to 0xFF and not used. The
// counter block and the tachometer's counter block cover the same
// addresses: the first carries a counter on channel B (or the counter
// pair's second counter), the second the counter words of a tachometer.
struct DeviceImage_J8 {
    DeviceImageBlock nImageTimer_J8{0x45A, 0x49B};
    DeviceImageBlock nImageCounter_J8{0x54C, 0x565};
    DeviceImageBlock nImageTacho_J8{0x612, 0x629};
    DeviceImageBlock nImageTachoCounter_J8{0x54C, 0x565};
    DeviceImageBlock nImageDualTimer_J8{0x630, 0x645};
    DeviceImageBlock nImageDualCounter_J8{0x670, 0x67B};
    DeviceImageBlock nImageDualTacho_J8{0x690, 0x695};
};

} // namespace varn
