/*
 * Shared command bodies for settings windows; each call reaches the main window through
 * fMainWindow and skips it when that returns null.
 */
#include "editor_common/window_commands.h"

#include "editor_common/settings_form.h"

namespace varn {

bool fCloseThenRun(SettingsForm* w, void (MainWindowServices::*command)())
{
    if (!w->unload())
        return false;
    if (MainWindowServices* m = fMainWindow())
        (m->*command)();
    return true;
}

void fRunCommSetup(QWidget* over)
{
    if (MainWindowServices* m = fMainWindow())
        m->showCommSetup(over);
    // The status panels are refreshed even when there is no main window.
    fShowCommStatus();
}

void fRunAbout(QWidget* over)
{
    if (MainWindowServices* m = fMainWindow())
        m->showAbout(over);
}

void fRunHelp()
{
    if (MainWindowServices* m = fMainWindow())
        m->mQDHelp_Click();
}

void fRunExit()
{
    if (MainWindowServices* m = fMainWindow())
        m->mExit_Click();
}

} // namespace varn
