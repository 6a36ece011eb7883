#pragma once
// Saving the settings of a settings window, shared by every family: Save
// and Save As, and the question "save the changes?" of a closing window.
#include <QtGlobal>

namespace varn {

class SettingsForm;

// Save (to the window's file when it has one) or Save As (`askForName`):
// builds the image, writes it, tells the user and clears bChange. A refused
// image shows its code's message.
void fSaveSettings(SettingsForm* w, bool askForName);

// The save question of a closing window while the settings have changed
// (not while the whole program closes from the monitor window). Yes saves
// exactly what Save would; true when the window must stay open (Cancel, or a
// save that failed or was cancelled).
bool fAskToSaveOnClose(SettingsForm* w);

} // namespace varn
