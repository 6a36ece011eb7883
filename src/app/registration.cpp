/*
 * Wires the program's layers together at start-up and puts their shared state back between test
 * cases. fRegisterProgramParts registers the resources, both settings families, the
 * progress-window runner and the monitor window. fResetProgramState clears the link, shared
 * variables, main-window state, status texts, mirrors, both settings models, unload flags, and
 * transfer and monitor state, then registers the progress runner and monitor window again, as at
 * start-up.
 */
#include "app/registration.h"

#include "base/device_mirrors.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/settings_model_j8.h"
#include "editor_third_series/third_series_family.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "editor_timer_counter/settings_model_j4.h"
#include "editor_timer_counter/timer_counter_family.h"
#include "link/link.h"
#include "monitor/frmMonitoring.h"
#include "monitor/monitor_state.h"
#include "platform/folders.h"
#include "resources/resources.h"
#include "transfer/transfer.h"

namespace varn {

void fRegisterProgramParts()
{
    platform::ignoreFileSizeSignal();
    resources::registerResources();
    fRegisterFamily(fTimerCounterFamily());
    fRegisterFamily(fThirdSeriesFamily());
    fSetProgressWindowRunner(&fShowWriteProcess);
    fRegisterMonitorWindow();
}

void fResetProgramState()
{
    fResetLink();
    fResetSharedState();
    MdiState::reset();
    StatusBar1().clear();
    fResetDeviceMirrors();
    fResetSettingsModel_J4();
    fResetSettingsModel_J8();
    frmModeSetting_J4::bUnloadCancelled = false;
    frmModeSetting_J8::bUnloadCancelled = false;
    fResetTransferState();
    fResetMonitorState();
    // Registered again after the transfer and monitor resets, so these windows stand as
    // fRegisterProgramParts leaves them.
    fSetProgressWindowRunner(&fShowWriteProcess);
    fRegisterMonitorWindow();
}

} // namespace varn
