#pragma once
// Entry points of the device transfers that the main window and the
// settings windows start. The transfer module installs them when it is
// linked in; until then a transfer does nothing.
#include <cstdint>
#include <functional>

namespace varn {

// Shows the progress window modally; it runs the transfer chosen by
// frmMDI::nUpDownCompare (and nDownloadGroup) and closes itself.
void fShowProgressWindow();
void fSetProgressWindowRunner(std::function<void()> runner);

// Re-runs the active settings window's handlers after a transfer so that
// dependent controls follow the settings again (0 third series, 1 timer
// functions, 2 counter functions, 3 by the current function).
void fRefreshModeForm(std::int16_t mode);
void fSetRefreshModeForm(std::function<void(std::int16_t)> refresh);

} // namespace varn
