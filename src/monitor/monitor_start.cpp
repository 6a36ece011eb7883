#include "monitor/monitor_start.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "monitor/monitor_j2.h"
#include "monitor/monitor_j4.h"
#include "monitor/monitor_j8.h"

namespace varn {

std::int16_t fMonitorStart(MonitorInfo& info)
{
    if (!fStationIdChecked())
        return kStartFailed;
    if (const std::int16_t code = fCommOpen())
        return code;
    // From here reads show their messages and close the port when they fail.
    bSilentErrors = false;
    bMonitorActive = true;

    Registers r;
    for (const int address : { kRegCheck0, kRegCheck1 }) {
        if (!bMonitorActive || fMonitorRead(nDeviceID, address, 1, r) != kErrOk)
            return kStartFailed;
        if (fLowByte(r[0]) != kDeviceCheckByte)
            return fFailStart(kErrMemoryAddress);
    }
    if (!bMonitorActive || fMonitorRead(nDeviceID, kRegType, 1, r) != kErrOk)
        return kStartFailed;
    nDeviceSeries = fHighByte(r[0]);

    // The instrument chooses the family by itself; the settings being edited
    // do not matter here.
    std::int16_t result = 0;
    switch (nDeviceSeries) {
    case kTypeThirdSeries: result = fMonitorStart_J8(info); break;
    case kTypeTimerSeries: result = fMonitorStart_J2(info); break;
    case kTypeCounterSeries: result = fMonitorStart_J4(info); break;
    case kTypeCombined: result = fMonitorStart_J6(info); break;
    default: return fFailStart(kErrMachineType);
    }
    return result == 0 ? 0 : kStartFailed;
}

std::int16_t fMonitorStart_J6(MonitorInfo& info)
{
    Registers r;
    if (fMonitorRead(nDeviceID, 0x432, 1, r) != kErrOk)
        return kStartFailed;
    nFunction_Dev = fLowByte(r[0]);
    if (nFunction_Dev <= 2)
        return fMonitorStart_J2(info);
    if (nFunction_Dev <= 8)
        return fMonitorStart_J4(info);
    // No family polls such a function; a run that never polls is no run.
    return fFailStart(kErrData);
}

} // namespace varn
