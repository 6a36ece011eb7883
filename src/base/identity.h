#pragma once
#include <cstdint>

namespace varn {

// Identity registers every instrument answers before any transfer or
// monitoring run is allowed to go on.
constexpr int kRegCheck0 = 0x400;      // low byte: device check byte
constexpr int kRegCheck1 = 0x402;      // low byte: device check byte
constexpr int kRegType = 0x404;        // high byte: instrument type
constexpr int kRegWriteEnable = 0x43E; // low byte 1: settings may be written

// The check byte is ours to choose; the instrument simulator shares it.
constexpr std::uint8_t kDeviceCheckByte = 0x5A;

// Instrument types as the type register reports them.
enum InstrumentType : int {
    kTypeThirdSeries = 1, // J8, model code 266
    kTypeTimerSeries = 2, // J2, model code 522
    kTypeCounterSeries = 3, // J4, model code 778
    kTypeCombined = 4,      // "VARN - 3", internal J6, model code 1034
};

constexpr int fModelCode(int instrumentType) { return instrumentType * 256 + 10; }

} // namespace varn
