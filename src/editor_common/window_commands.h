#pragma once
// Commands every settings window runs the same way: those that close the
// window and go on in the main window (New, Open, Upload), and those that
// hand over to the main window or its dialogs (Exit, Help, About,
// Communication Settings).
#include "base/main_window.h"

class QWidget;

namespace varn {

class SettingsForm;

// Closes the window, which asks its save question; when the close went
// through, runs the main window's command. False when the window stayed.
bool fCloseThenRun(SettingsForm* w, void (MainWindowServices::*command)());

// The communication settings dialog over `over`, then the status panels of
// the communication settings.
void fRunCommSetup(QWidget* over);
// The About box over `over`.
void fRunAbout(QWidget* over);
// The main window's Help and Exit.
void fRunHelp();
void fRunExit();

} // namespace varn
