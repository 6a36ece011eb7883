// Commands of the third-series window: files, transfers, key protection,
// power saving, the monitor, dialogs and closing. The main window's toolbar
// calls the public ones by name while this window is the active child.
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/third_series_family.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "editor_common/save_prompt.h"
#include "editor_common/settings_family.h"
#include "editor_common/window_commands.h"
#include "platform/strings.h"

namespace varn {

namespace {

void setProgress(int stringId) { StatusBar1().setText(kPanelProgress, platform::LoadResString(stringId)); }

} // namespace

// ---------------------------------------------------------------------
// Commands that close the window and go on in the main window.
// ---------------------------------------------------------------------

void frmModeSetting_J8::mNew_Click() { fCloseThenRun(this, &MainWindowServices::mNew_Click); }
void frmModeSetting_J8::mOpenSetting_Click() { fCloseThenRun(this, &MainWindowServices::mOpen_Click); }
void frmModeSetting_J8::mUpload_Click() { fCloseThenRun(this, &MainWindowServices::mUpload_Click); }
void frmModeSetting_J8::mClose_Click() { unload(); }
void frmModeSetting_J8::mExit_Click() { fRunExit(); }

// ---------------------------------------------------------------------
// Save and Save As.
// ---------------------------------------------------------------------

void frmModeSetting_J8::mSaveSetting_Click() { fSaveSettings(this, false); }
void frmModeSetting_J8::mSaveAs_Click() { fSaveSettings(this, true); }

// ---------------------------------------------------------------------
// Transfers. The progress window runs the transfer that nUpDownCompare and
// nDownloadGroup name; the window is locked while it runs, and afterwards
// the states that follow from the settings are derived again.
// ---------------------------------------------------------------------

void frmModeSetting_J8::runTransfer(std::int16_t upDownCompare, std::int16_t group, int statusText)
{
    setProgress(statusText);
    if (!fStationIdChecked())
        return;
    fLockUI(this);
    MdiState::nUpDownCompare = upDownCompare;
    if (upDownCompare == 1)
        nDownloadGroup = group;
    fShowProgressWindow();
    fUnlockUI(this);
    fRefreshModeForm(0);
}

void frmModeSetting_J8::mDownload_Click() { runTransfer(1, 0, 256); }

void frmModeSetting_J8::mDownload_A_Click()
{
    // Channel A alone is the timer beside a counter or a tachometer; the
    // paired functions have no channel of their own to write.
    if (nFuncGroup_J8 != 0)
        return;
    runTransfer(1, 1, 256);
}

void frmModeSetting_J8::mDownload_B_Click()
{
    if (nFuncGroup_J8 != 0)
        return;
    runTransfer(1, 2, 256);
}

void frmModeSetting_J8::mCompare_Click() { runTransfer(2, nDownloadGroup, 254); }

void frmModeSetting_J8::cmdDownload_All_A_Click() { mDownload_Click(); }

void frmModeSetting_J8::mMonitoring_Click()
{
    // Hidden while the monitor runs; the monitor window shows it again.
    if (!fHasMonitorWindow())
        return;
    if (MainWindowServices* m = fMainWindow())
        m->hideChild(this);
    fShowMonitorWindow(this);
}

// ---------------------------------------------------------------------
// Key protection and power saving.
// ---------------------------------------------------------------------

void frmModeSetting_J8::mKP_Click()
{
    fSetKeyProtect_J8(nKeyProtect == 0);
    MdiState::bChange = true;
}

void frmModeSetting_J8::fSetKeyProtect_J8(bool on)
{
    nKeyProtect = on ? 1 : 0;
    m_menus.mKP->setChecked(on);
    fShowKeyProtectButton(on);
}

void frmModeSetting_J8::mPowerSaving_Click()
{
    fSetPowerSaving_J8(nPowerSaving_J8 == 0);
    MdiState::bChange = true;
}

void frmModeSetting_J8::fSetPowerSaving_J8(bool on)
{
    nPowerSaving_J8 = on ? 1 : 0;
    m_menus.mPowerSaving->setChecked(on);
    fShowPowerSavingButton(on);
    lblPSCaution->setVisible(on);
}

// ---------------------------------------------------------------------
// Dialogs and help.
// ---------------------------------------------------------------------

void frmModeSetting_J8::mCommSetting_Click() { fRunCommSetup(this); }
void frmModeSetting_J8::mAbout_Click() { fRunAbout(this); }
void frmModeSetting_J8::mQDHelp_Click() { fRunHelp(); }

// ---------------------------------------------------------------------
// The family seam: the family this window serves (the toolbar reaches its
// commands through SettingsForm::runToolCommand).
// ---------------------------------------------------------------------

SettingsFamily& frmModeSetting_J8::family() const { return fThirdSeriesFamily(); }

} // namespace varn
