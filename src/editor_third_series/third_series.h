#pragma once
#include "core/shared_state.h"

#include <cstdint>

namespace varn {

// The third series' settings window is not part of this build yet: its
// loader refuses every image with the caller's code and New never offers
// the third series.
std::int16_t fLoadSetting_J8(const SettingsImage& image, std::int16_t code);
// Closes the third-series window when it is open (a refused Open).
void fCloseThirdSeriesWindow();

} // namespace varn
