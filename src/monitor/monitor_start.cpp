#include "monitor/monitor_start.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "monitor/monitor_j2.h"
#include "monitor/monitor_j4.h"
#include "monitor/monitor_j8.h"

namespace varn {

namespace {

// A family of instruments as the monitor runs it: its start and its poll.
struct MonitorFamily {
    std::int16_t (*start)(MonitorInfo& info);
    PollRoutine poll;
};

std::int16_t pollTimer_J2(std::int32_t station) { return fDisplay_J2(station, nTimerDir_Dev_J2); }

constexpr MonitorFamily kThirdSeries { &fMonitorStart_J8, &fDisplay_J8 };
constexpr MonitorFamily kTimerSeries { &fMonitorStart_J2, &pollTimer_J2 };
constexpr MonitorFamily kCounterSeries { &fMonitorStart_J4, &fDisplay_J4 };

PollRoutine g_poll = nullptr;

// The family that runs an instrument of `type`: the combined instrument's
// function register (0x432) chooses the timer or the counter series (a
// function outside 0..8 fails with 23). nullptr when the start has failed
// (its message shown).
const MonitorFamily* familyOf(std::int32_t type)
{
    switch (type) {
    case kTypeThirdSeries: return &kThirdSeries;
    case kTypeTimerSeries: return &kTimerSeries;
    case kTypeCounterSeries: return &kCounterSeries;
    case kTypeCombined: {
        Registers r;
        if (fMonitorRead(nDeviceID, 0x432, 1, r) != kErrOk)
            return nullptr;
        nFunction_Dev = fLowByte(r[0]);
        if (nFunction_Dev <= 2)
            return &kTimerSeries;
        if (nFunction_Dev <= 8)
            return &kCounterSeries;
        // No family polls such a function; a run that never polls is no run.
        fFailStart(kErrData);
        return nullptr;
    }
    default: fFailStart(kErrMachineType); return nullptr;
    }
}

} // namespace

std::int16_t fMonitorStart(MonitorInfo& info)
{
    g_poll = nullptr;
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
    const MonitorFamily* family = familyOf(nDeviceSeries);
    if (!family || family->start(info) != 0)
        return kStartFailed;
    g_poll = family->poll;
    return 0;
}

PollRoutine fMonitorPoll() { return g_poll; }

} // namespace varn
