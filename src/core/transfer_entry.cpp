/*
 * Keeps the installed progress-window runner; until one is installed, fShowProgressWindow does
 * nothing.
 */
#include "core/transfer_entry.h"

namespace varn {

namespace {
std::function<void()> g_progress;
} // namespace

void fShowProgressWindow()
{
    if (g_progress)
        g_progress();
}

void fSetProgressWindowRunner(std::function<void()> runner) { g_progress = std::move(runner); }

} // namespace varn
