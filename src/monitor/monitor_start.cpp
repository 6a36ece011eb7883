#include "monitor/monitor_start.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "monitor/monitor_j2.h"
#include "monitor/monitor_j4.h"
#include "monitor/monitor_j8.h"

#include <vector>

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

// A register whose low byte says which function or configuration the
// instrument runs, and the byte the start read there.
struct ConfigurationByte {
    std::int32_t address;
    std::uint8_t value;
};

// What the last successful start identified; type 0 before one.
struct Identity {
    std::int32_t type = 0;
    std::vector<ConfigurationByte> configuration;
};
Identity g_identity;

// The configuration bytes of an instrument of `type` as the start has just
// read them: the function register of the timer and counter series, and the
// third series' function group with the selectors it leads to.
std::vector<ConfigurationByte> configurationRead(std::int32_t type)
{
    if (type != kTypeThirdSeries)
        return { { 0x432, nFunction_Dev } };
    std::vector<ConfigurationByte> read { { 0x606, nFunction_Dev } };
    if (nFunction_Dev == 0) {
        read.push_back({ 0x610, nChannelBKind_Dev_J8 });
    } else {
        read.push_back({ 0x630, nDualFunc_Dev_J8 });
        if (nDualFunc_Dev_J8 == 1)
            read.push_back({ 0x670, nDualCounterType_Dev_J8 });
    }
    return read;
}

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
    g_identity = {};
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
    g_identity = { nDeviceSeries, configurationRead(nDeviceSeries) };
    return 0;
}

PollRoutine fMonitorPoll() { return g_poll; }

std::int16_t fMonitorCheckIdentity()
{
    Registers r;
    for (const int address : { kRegCheck0, kRegCheck1 }) {
        if (const std::int16_t code = fMonitorRead(nDeviceID, address, 1, r))
            return code;
        if (fLowByte(r[0]) != kDeviceCheckByte)
            return kErrMemoryAddress;
    }
    if (const std::int16_t code = fMonitorRead(nDeviceID, kRegType, 1, r))
        return code;
    if (g_identity.type == 0 || fHighByte(r[0]) != g_identity.type)
        return kErrMachineType;
    for (const ConfigurationByte& c : g_identity.configuration) {
        if (const std::int16_t code = fMonitorRead(nDeviceID, c.address, 1, r))
            return code;
        if (fLowByte(r[0]) != c.value)
            return kErrMachineType;
    }
    return 0;
}

} // namespace varn
