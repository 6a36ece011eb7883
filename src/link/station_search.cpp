/*
 * Runs the station search that the header declares. It opens the port once, then probes each id in
 * turn by reading one type register. Each id whose type falls between the timer series and the
 * combined type goes to the found hook. Every hook is optional, and a missing running hook counts
 * as running. Once the open succeeds, the port is closed on every way out of the loop.
 */
#include "link/station_search.h"

#include "base/shared_state.h"
#include "base/identity.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "platform/clock.h"

namespace varn {

StationSearchOutcome fSearchStations(const StationSearchHooks& hooks)
{
    StationSearchOutcome out;
    const auto running = [&hooks] { return !hooks.running || hooks.running(); };
    if (fCommOpen() != 0)
        return out;
    out.probed = true;
    // The probes fail silently and leave the port open.
    bSilentErrors = true;
    for (int id = 1; id <= 255; ++id) {
        if (!running() || !fPortOpen()) {
            out.stopped = true;
            break;
        }
        if (hooks.probing)
            hooks.probing(id);
        // Stop and the found list react during the search.
        platform::clock().serveEventsFor(0);
        // This is checked again because serving events may have run Stop or closed the port.
        if (!running() || !fPortOpen()) {
            out.stopped = true;
            break;
        }
        QString reply;
        const int r = fReadRegisters(id, kRegType, 1, reply, nProtocol);
        // nErrCode keeps the result of the latest probe, including a failed one that the loop then
        // skips.
        nErrCode = r;
        if (r != 0)
            continue;
        const int type = fReplyHighByte(reply, 0);
        if (type < kTypeTimerSeries || type > kTypeCombined)
            continue;
        ++out.found;
        if (hooks.found)
            hooks.found(id, type);
    }
    if (!running() || !fPortOpen())
        out.stopped = true;
    fCommClose();
    return out;
}

} // namespace varn
