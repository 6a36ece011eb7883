#pragma once
// The fixture of the monitor's start and poll tests: a simulated instrument
// on a pty, message boxes answered by script, and a run started as the
// monitor window's Start starts it, without the window.
#include "base/shared_state.h"
#include "link/link.h"
#include "monitor/lcd_record.h"
#include "monitor/logging.h"
#include "monitor/monitor_start.h"
#include "monitor/monitor_state.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace testsupport {

class MonitorRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui = std::make_unique<ScriptedUi>();
        varn::LcdWorkA = varn::LcdWorkB = varn::LcdShownA = varn::LcdShownB = {};
        varn::sLogTexts = { QString(), QString() };
    }
    void TearDown() override
    {
        varn::fCommClose();
        sim.reset();
    }

    // An instrument of a family with registers changed from its defaults.
    varnsim::Simulator& instrument(varnsim::Family family, std::initializer_list<std::pair<int, int>> regs = {})
    {
        sim.reset(); // its port mapping goes before the new one is made
        sim = std::make_unique<SimPort>(family);
        for (const auto& [address, value] : regs)
            sim->sim.setReg(1, address, static_cast<std::uint16_t>(value));
        return sim->sim;
    }
    void set(int address, int value) { sim->sim.setReg(1, address, static_cast<std::uint16_t>(value)); }

    // The run's start, after a Stop of any run before it; info holds what
    // it wrote into the boxes.
    std::int16_t start()
    {
        varn::fCommClose();
        info = {};
        return varn::fMonitorStart(info);
    }

    // Box A or B as its lines (CR LF apart; the last one without).
    QStringList boxA() const { return info.txtInformation_A.value_or(QStringLiteral("<unwritten>")).split(QStringLiteral("\r\n")); }
    QStringList boxB() const { return info.txtInformation_B.value_or(QStringLiteral("<unwritten>")).split(QStringLiteral("\r\n")); }

    CleanState clean;
    std::unique_ptr<ScriptedUi> ui;
    std::unique_ptr<SimPort> sim;
    varn::MonitorInfo info;
};

} // namespace testsupport
