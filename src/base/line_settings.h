#pragma once
// The baud rates the communication settings offer, by list position (the
// position is what nBaudRateIdx holds). One table for the settings window's
// list, the opening of the port and the status bar's settings text.
#include <QString>

#include <array>

namespace varn {

inline constexpr std::array<int, 9> kBaudRates { 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 };

// The baud rate at a list position; 0 for a position outside the table.
constexpr int fBaudRate(int index)
{
    return (index >= 0 && index < static_cast<int>(kBaudRates.size())) ? kBaudRates[static_cast<std::size_t>(index)]
                                                                         : 0;
}

// The baud rate at a list position as text ("9600"); "" outside the table.
inline QString fBaudRateText(int index)
{
    const int rate = fBaudRate(index);
    return rate != 0 ? QString::number(rate) : QString();
}

} // namespace varn
