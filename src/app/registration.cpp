#include "app/registration.h"

#include "editor_common/settings_family.h"
#include "editor_third_series/third_series_family.h"
#include "editor_timer_counter/timer_counter_family.h"
#include "monitor/frmMonitoring.h"
#include "resources/resources.h"
#include "transfer/transfer.h"

namespace varn {

void fRegisterProgramParts()
{
    resources::registerResources();
    fRegisterFamily(fTimerCounterFamily());
    fRegisterFamily(fThirdSeriesFamily());
    fSetProgressWindowRunner(&fShowWriteProcess);
    fRegisterMonitorWindow();
}

} // namespace varn
