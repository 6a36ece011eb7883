#pragma once
// The third-series window's published state: the option bytes and the
// function bytes under the names the program is traced by (key protection
// is the shared nKeyProtect). Only the window's list handlers, its
// configurations and its loader write them. The settings as one value
// (device/settings_j8.h) are what the window hands out.
#include "base/shared_state.h"
#include "device/settings_j8.h"

#include <cstdint>

namespace varn {

#define VARN_J8_DECLARE_BYTE(byte, list) extern std::uint8_t byte;
VARN_J8_OPTION_BYTES(VARN_J8_DECLARE_BYTE)
#undef VARN_J8_DECLARE_BYTE

// The function configuration, kept as four bytes.
extern std::uint8_t nFuncGroup_J8;       // 0 timer on A with counter or tachometer on B; 1 one paired function
extern std::uint8_t nChannelBKind_J8;    // group 0: 0 1-stage counter, 1 tachometer
extern std::uint8_t nDualFunc_J8;        // group 1: 0 2-stage timer, 1 counter pair, 2 two-set-value tachometer
extern std::uint8_t nDualCounterType_J8; // counter pair: 0 with total counter, 1 with batch counter, 2 two 1-stage
extern std::uint8_t nPowerSaving_J8;     // 0 off, 1 on

// Every byte 0, as at start-up.
void fResetSettingsModel_J8();

// The captions of a row's elements 0..6 in index order (0..5 the digits,
// 6 the separator cell) as the window keeps them; empty while the window is
// not loaded.
QStringList fRowCaptions(RowJ8 row);

// The settings as they stand: the bytes above, nKeyProtect, nMacTypeCode
// and the rows the window keeps (empty rows while it is not loaded, and
// without `withCaptions`). No widget is read.
SettingsJ8 fCurrentSettings_J8(bool withCaptions = true);

} // namespace varn
