/*
 * Keeps each block's bytes and used flags in two vectors of the same length, indexed by address
 * minus the block's first address, and every accessor goes through one range check. Storing a byte
 * marks it used, so usedRegisters later reports the registers whose low byte an encoder stored.
 * fPlaceBcd builds on setData to pack eight decimal digits into four consecutive bytes.
 */
#include "device/device_image.h"

#include <algorithm>
#include <stdexcept>

namespace varn {

DeviceImageBlock::DeviceImageBlock(std::uint16_t first, std::uint16_t last)
    : m_first(first), m_last(last)
{
    // Example: 0x432..0x48D passes (even first, odd last) and gives 0x5C bytes, all 0 and unused.
    if (first % 2 != 0 || last % 2 != 1 || last < first)
        throw std::invalid_argument("a device image block covers whole registers");
    m_data.assign(static_cast<std::size_t>(last - first + 1), 0);
    m_used.assign(m_data.size(), false);
}

std::size_t DeviceImageBlock::index(int address) const
{
    if (!contains(address))
        throw std::out_of_range("address outside the device image block");
    return static_cast<std::size_t>(address - m_first);
}

void DeviceImageBlock::clear(std::uint8_t fill, bool used)
{
    std::fill(m_data.begin(), m_data.end(), fill);
    std::fill(m_used.begin(), m_used.end(), used);
}

std::uint8_t DeviceImageBlock::data(int address) const { return m_data[index(address)]; }

bool DeviceImageBlock::used(int address) const { return m_used[index(address)]; }

void DeviceImageBlock::setData(int address, std::uint8_t value)
{
    const std::size_t i = index(address);
    m_data[i] = value;
    m_used[i] = true;
}

void DeviceImageBlock::setUsed(int address, bool used) { m_used[index(address)] = used; }

std::uint16_t DeviceImageBlock::registerValue(int address) const
{
    // The low byte is at the even address. Address + 1 must also lie in the block, so asking for
    // the last, odd address throws.
    return static_cast<std::uint16_t>(data(address) + 256 * data(address + 1));
}

void DeviceImageBlock::setOption(int address, std::uint8_t value)
{
    setData(address, value);
    setData(address + 1, 0);
}

std::vector<RegisterWrite> DeviceImageBlock::usedRegisters() const
{
    std::vector<RegisterWrite> out;
    // Steps over even addresses only and tests only the low byte's flag, so a used high byte under
    // an unused low byte is not written.
    for (int a = m_first; a < m_last; a += 2)
        if (used(a))
            out.push_back({static_cast<std::uint16_t>(a), registerValue(a)});
    return out;
}

bool fIsDecimalDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool fPlaceBcd(DeviceImageBlock& block, int address, const QString& digits)
{
    if (digits.size() != 8 || !fIsDecimalDigits(digits))
        return false;
    // Bad digits return false before this range check, so only well-formed values can reach the
    // throw.
    if (!block.contains(address) || !block.contains(address + 3))
        throw std::out_of_range("packed value outside the device image block");
    auto pair = [&digits](int i) {
        // pair(i) packs digits i and i + 1 into one byte, high nibble first. For "12345678",
        // pair(6) is 0x78 and pair(0) is 0x12, so register A reads 0x5678 and register A + 2 reads
        // 0x1234.
        return static_cast<std::uint8_t>((digits[i].unicode() - '0') << 4 | (digits[i + 1].unicode() - '0'));
    };
    // The lower address holds the last four digits, low byte first.
    block.setData(address, pair(6));
    block.setData(address + 1, pair(4));
    block.setData(address + 2, pair(2));
    block.setData(address + 3, pair(0));
    return true;
}

} // namespace varn
