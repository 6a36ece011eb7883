/*
 * Refuses every image by returning the caller's code, and closing does nothing.
 */
#include "editor_third_series/third_series.h"

namespace varn {

std::int16_t fLoadSetting_J8(const SettingsImage&, std::int16_t code) { return code; }

void fCloseThirdSeriesWindow() {}

} // namespace varn
