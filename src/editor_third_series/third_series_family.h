#pragma once
// The family seam of the third series (model code 266): its settings
// window frmModeSetting_J8, its loader and the refresh after a transfer
// (mode 0).
#include "editor_common/settings_family.h"

namespace varn {

SettingsFamily& fThirdSeriesFamily();

} // namespace varn
