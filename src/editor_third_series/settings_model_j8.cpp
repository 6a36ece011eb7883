/*
 * Defines each option byte named by VARN_J8_OPTION_BYTES as a zeroed global, with the function
 * bytes and power saving beside them. fResetSettingsModel_J8 sets them all back to 0.
 * fCurrentSettings_J8 copies them, with nKeyProtect and nMacTypeCode, into one SettingsJ8, unless
 * the window exists and captions are wanted; then the window's own settings are returned instead.
 */
#include "editor_third_series/settings_model_j8.h"

#include "editor_third_series/frmModeSetting_J8.h"

namespace varn {

#define VARN_J8_DEFINE_BYTE(byte, list) std::uint8_t byte = 0;
VARN_J8_OPTION_BYTES(VARN_J8_DEFINE_BYTE)
#undef VARN_J8_DEFINE_BYTE

std::uint8_t nFuncGroup_J8 = 0;
std::uint8_t nChannelBKind_J8 = 0;
std::uint8_t nDualFunc_J8 = 0;
std::uint8_t nDualCounterType_J8 = 0;
std::uint8_t nPowerSaving_J8 = 0;

void fResetSettingsModel_J8()
{
#define VARN_J8_RESET_BYTE(byte, list) byte = 0;
    VARN_J8_OPTION_BYTES(VARN_J8_RESET_BYTE)
#undef VARN_J8_RESET_BYTE
    nFuncGroup_J8 = 0;
    nChannelBKind_J8 = 0;
    nDualFunc_J8 = 0;
    nDualCounterType_J8 = 0;
    nPowerSaving_J8 = 0;
}

// Always asks with captions, so the rows are empty only while the window does not exist.
QStringList fRowCaptions(RowJ8 row)
{
    return fCurrentSettings_J8().row(row);
}

SettingsJ8 fCurrentSettings_J8(bool withCaptions)
{
    if (const frmModeSetting_J8* w = frmModeSetting_J8::instance(); w && withCaptions)
        return w->settings();
    SettingsJ8 s;
#define VARN_J8_COPY_BYTE(byte, list) s.byte = ::varn::byte;
    VARN_J8_OPTION_BYTES(VARN_J8_COPY_BYTE)
#undef VARN_J8_COPY_BYTE
    s.nFuncGroup_J8 = nFuncGroup_J8;
    s.nChannelBKind_J8 = nChannelBKind_J8;
    s.nDualFunc_J8 = nDualFunc_J8;
    s.nDualCounterType_J8 = nDualCounterType_J8;
    s.nPowerSaving_J8 = nPowerSaving_J8;
    s.nKeyProtect = nKeyProtect;
    s.nMacTypeCode = nMacTypeCode;
    return s;
}

} // namespace varn
