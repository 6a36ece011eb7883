// Counter set's body of the settings image: its writer and its loader.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "core/settings_routing.h"

namespace varn {

std::int16_t fSaveSetting_J4()
{
    nSettingImage.fill('0');
    fWriteImageEnvelope(nSettingImage, nMacTypeCode);
    return 0;
}

std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code)
{
    frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
    const int function = image[31] - '0';
    if (function < 3 || function > 8)
        return code;
    w->mFuncModeSelect_Click(function);
    return 0;
}

} // namespace varn
