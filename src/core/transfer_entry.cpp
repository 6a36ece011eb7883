#include "core/transfer_entry.h"

namespace varn {

namespace {
std::function<void()> g_progress;
std::function<void(std::int16_t)> g_refresh;
} // namespace

void fShowProgressWindow()
{
    if (g_progress)
        g_progress();
}

void fSetProgressWindowRunner(std::function<void()> runner) { g_progress = std::move(runner); }

void fRefreshModeForm(std::int16_t mode)
{
    if (g_refresh)
        g_refresh(mode);
}

void fSetRefreshModeForm(std::function<void(std::int16_t)> refresh) { g_refresh = std::move(refresh); }

} // namespace varn
