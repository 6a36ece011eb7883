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

// Re-derives the dependent controls of the settings window after a
// transfer so that they follow the settings again (0 third series, 1 timer
// functions, 2 counter functions, 3 by the current function). Defined with
// the transfers, in src/transfer/refresh.cpp.
void fRefreshModeForm(std::int16_t mode);

} // namespace varn
