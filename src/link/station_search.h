#pragma once
// The station search: probes the station ids 1..255 on the configured line
// for the instrument type register and reports every timer, counter or
// combined instrument that answers. The communication settings window runs
// it and shows what it reports.
#include <functional>

namespace varn {

struct StationSearchHooks {
    // Read before each probe: false once the user asked the search to stop.
    std::function<bool()> running;
    // The id about to be probed; pending window events are served after it.
    std::function<void(int id)> probing;
    // An instrument of a listed type (2, 3 or 4) answered at `id`.
    std::function<void(int id, int type)> found;
};

struct StationSearchOutcome {
    bool probed = false;  // the port opened and the probes ran
    bool stopped = false; // ended by the user before id 255
    int found = 0;        // instruments reported through `found`
};

// Opens the port (a failure shows its own message and probes nothing), sets
// the silent mode, which stays set afterwards, probes, and closes the port.
// A stop (`running` false, or the port closed under a probe by
// fCancelExchange) ends the search before the next probe.
StationSearchOutcome fSearchStations(const StationSearchHooks& hooks);

} // namespace varn
