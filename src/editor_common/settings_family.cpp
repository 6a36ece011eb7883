/*
 * Holds the registry of settings families and the runners for the progress and monitor windows.
 * Lookups walk the families in registration order and take the first one that answers a model code
 * or refresh mode. The runners are plain callbacks that do nothing until they are set.
 */
#include "editor_common/settings_family.h"

#include "base/identity.h"
#include "base/main_window.h"

namespace varn {

namespace {
// A function-local static is built on first use, so registering at start-up never reaches an
// unbuilt list.
QList<SettingsFamily*>& registry()
{
    static QList<SettingsFamily*> families;
    return families;
}
std::function<void()> g_progress;
std::function<void(SettingsForm*)> g_monitor;
} // namespace

void fRegisterFamily(SettingsFamily& family)
{
    // Registering the same family twice keeps a single entry.
    if (!registry().contains(&family))
        registry().append(&family);
}

SettingsFamily* fFamilyForModelCode(int macTypeCode)
{
    for (SettingsFamily* f : registry())
        if (f->takesModelCode(macTypeCode))
            return f;
    return nullptr;
}

FamilySettings fSettingsSnapshot(int instrumentType)
{
    const SettingsFamily* f = fFamilyForModelCode(fModelCode(instrumentType));
    // With no matching family, the result is a default-constructed FamilySettings.
    return f ? f->settings() : FamilySettings {};
}

SettingsForm* fActiveSettingsForm()
{
    MainWindowServices* m = fMainWindow();
    return m ? qobject_cast<SettingsForm*>(m->activeChild()) : nullptr;
}

void fRefreshModeForm(std::int16_t mode)
{
    for (SettingsFamily* f : registry())
        if (f->takesRefreshMode(mode)) {
            f->refresh(mode);
            return;
        }
}

void fShowProgressWindow()
{
    if (g_progress)
        g_progress();
}

void fSetProgressWindowRunner(std::function<void()> runner) { g_progress = std::move(runner); }

void fShowMonitorWindow(SettingsForm* from)
{
    if (g_monitor)
        g_monitor(from);
}

void fSetMonitorWindowRunner(std::function<void(SettingsForm*)> runner) { g_monitor = std::move(runner); }

bool fHasMonitorWindow() { return static_cast<bool>(g_monitor); }

} // namespace varn
