// Commands of the timer/counter window: files, key protection, dialogs and
// closing. The main window's toolbar reaches them by key (runToolCommand) while
// this window is the active child.
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "editor_timer_counter/timer_counter_family.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/main_window.h"
#include "base/savefile_all.h"
#include "editor_common/save_prompt.h"
#include "editor_common/window_commands.h"
#include "base/shared_state.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QAction>

namespace varn {

// ---------------------------------------------------------------------
// Commands that close the window and go on in the main window. The close
// runs the save prompt; a prompt that keeps the window stops them.
// ---------------------------------------------------------------------

void frmModeSetting_J4::mNew_Click() { fCloseThenRun(this, &MainWindowServices::mNew_Click); }

void frmModeSetting_J4::mOpenSetting_Click() { fCloseThenRun(this, &MainWindowServices::mOpen_Click); }

void frmModeSetting_J4::mUpload_Click() { fCloseThenRun(this, &MainWindowServices::mUpload_Click); }

void frmModeSetting_J4::mClose_Click() { unload(); }

void frmModeSetting_J4::mExit_Click() { fRunExit(); }

// ---------------------------------------------------------------------
// Save and Save As.
// ---------------------------------------------------------------------

void frmModeSetting_J4::mSaveSetting_Click() { fSaveSettings(this, false); }

void frmModeSetting_J4::mSaveAs_Click() { fSaveSettings(this, true); }

// ---------------------------------------------------------------------
// Transfers. The progress window runs the transfer that nUpDownCompare and
// nDownloadGroup name and closes itself; the window is locked while it
// runs, and afterwards its dependent controls are brought back in line.
// ---------------------------------------------------------------------

void frmModeSetting_J4::mDownload_Click()
{
    StatusBar1().setText(kPanelProgress, platform::LoadResString(256));
    if (!fStationIdChecked())
        return;
    fLockUI(this);
    MdiState::nUpDownCompare = 1;
    nDownloadGroup = nFuncMode < 3 ? 3 : 4;
    fShowProgressWindow();
    fUnlockUI(this);
    fRefreshModeForm(nFuncMode < 3 ? 1 : 2);
}

void frmModeSetting_J4::mCompare_Click()
{
    StatusBar1().setText(kPanelProgress, platform::LoadResString(254));
    if (!fStationIdChecked())
        return;
    fLockUI(this);
    MdiState::nUpDownCompare = 2;
    fShowProgressWindow();
    fUnlockUI(this);
    switch (instrumentType()) {
    case kTypeTimerSeries: fRefreshModeForm(1); break;
    case kTypeCounterSeries: fRefreshModeForm(2); break;
    case kTypeCombined: fRefreshModeForm(3); break;
    default: break;
    }
}

void frmModeSetting_J4::cmdDownload_All_A_Click() { mDownload_Click(); }

// The monitor window steps in for this window and shows it again on Return.
void frmModeSetting_J4::mMonitoring_Click() { fShowMonitorWindow(this); }

// ---------------------------------------------------------------------
// Key protection.
// ---------------------------------------------------------------------

void frmModeSetting_J4::mKP_Click() { fSetKeyProtect(nKeyProtect == 0, true); }

void frmModeSetting_J4::fSetKeyProtect(bool on, bool userChange)
{
    const std::uint8_t value = on ? 1 : 0;
    // The byte is part of the settings file, so the operator's switch is an
    // edit; a loader restoring it from an image is not.
    if (userChange && nKeyProtect != value)
        MdiState::bChange = true;
    nKeyProtect = value;
    mKP->setChecked(on);
    fShowKeyProtectButton(on);
}

// ---------------------------------------------------------------------
// Dialogs and help.
// ---------------------------------------------------------------------

void frmModeSetting_J4::mCommSetting_Click() { fRunCommSetup(this); }

void frmModeSetting_J4::mAbout_Click() { fRunAbout(this); }

void frmModeSetting_J4::mQDHelp_Click() { fRunHelp(); }

// ---------------------------------------------------------------------
// The family seam: the family this window serves (the toolbar reaches its
// commands through SettingsForm::runToolCommand).
// ---------------------------------------------------------------------

SettingsFamily& frmModeSetting_J4::family() const { return fTimerCounterFamily(); }

} // namespace varn
