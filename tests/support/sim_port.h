#pragma once
// A simulated instrument on a pseudo-terminal, with COM1 pointed at it.
//
// The program is always pointed at a name of the simulator's own, a link
// in a private folder, never at /dev/pts/N: the kernel hands a freed
// terminal number to the next program that asks, so a port named by its
// number could, once its simulator is gone, reach another test's
// instrument (or another program's terminal). The link goes with the
// simulator and the folder with the test.
#include "base/shared_state.h"
#include "link/link.h"
#include "support/program_state.h"
#include "varnsim/simulator.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <stdexcept>

namespace testsupport {

// A folder of the test's own to put simulator names into.
struct PrivateFolder {
    PrivateFolder()
    {
        if (!dir.isValid())
            throw std::runtime_error("no private folder for a simulator's name");
    }
    // `opts` with the simulator's name set to `name` in this folder.
    varnsim::Options named(varnsim::Options opts, const char* name = "ttyVARN") const
    {
        opts.linkPath = dir.filePath(QString::fromLatin1(name)).toStdString();
        return opts;
    }
    QTemporaryDir dir;
};

// A simulator known by a name in a private folder.
struct NamedSimulator {
    explicit NamedSimulator(varnsim::Options opts = {})
        : sim(folder.named(std::move(opts)))
    {
    }
    // The name to give the program for its port.
    QByteArray port() const { return QByteArray::fromStdString(sim.portPath()); }
    PrivateFolder folder; // first in, last out: the link goes before its folder
    varnsim::Simulator sim;
};

struct SimPort {
    explicit SimPort(varnsim::Family family = varnsim::Family::J4, int station = 1, varnsim::Options opts = {})
        : named(std::move(opts))
        , sim(named.sim)
    {
        sim.addInstrument(station, family);
        qputenv("VARNSET_COM1", named.port());
        varn::nComPortNo = 1;
    }
    ~SimPort()
    {
        varn::fCommClose();
        qunsetenv("VARNSET_COM1");
    }
    // The name COM1 is pointed at.
    QByteArray port() const { return named.port(); }
    NamedSimulator named;
    varnsim::Simulator& sim;
};

// Puts the program's state back to its start around a test.
struct CleanState {
    CleanState() { resetProgramState(); }
    ~CleanState() { resetProgramState(); }
};

} // namespace testsupport
