#pragma once
// A simulated instrument on a pseudo-terminal, with COM1 pointed at it.
#include "base/shared_state.h"
#include "link/link.h"
#include "support/program_state.h"
#include "varnsim/simulator.h"

#include <QtGlobal>

namespace testsupport {

struct SimPort {
    explicit SimPort(varnsim::Family family = varnsim::Family::J4, int station = 1, varnsim::Options opts = {})
        : sim(std::move(opts))
    {
        sim.addInstrument(station, family);
        qputenv("VARNSET_COM1", QByteArray::fromStdString(sim.ptyPath()));
        varn::nComPortNo = 1;
    }
    ~SimPort()
    {
        varn::fCommClose();
        qunsetenv("VARNSET_COM1");
    }
    varnsim::Simulator sim;
};

// Puts the program's state back to its start around a test.
struct CleanState {
    CleanState() { resetProgramState(); }
    ~CleanState() { resetProgramState(); }
};

} // namespace testsupport
