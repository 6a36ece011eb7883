#pragma once
// The fixture of the transfer tests: the real main window (WindowTest), an
// instrument simulator on COM1 and a clock whose pauses wait a two-hundredth
// of their length, so a download's 8 s and 4 s pauses show on the line as
// 40 ms and 20 ms gaps without holding the test up.
#include "link/link.h"
#include "platform/clock.h"
#include "support/window_test.h"
#include "transfer/frmWriteProcess1.h"
#include "transfer/transfer.h"
#include "editor_common/settings_family.h"

#include <QLabel>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

constexpr double kPauseScale = 0.005;

// One exchange as the instrument saw it.
struct Seen {
    int function;
    int address;
    int operand;
    friend bool operator==(const Seen&, const Seen&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    char text[48];
    std::snprintf(text, sizeof text, "{%02X %04X %d}", s.function, s.address < 0 ? 0 : s.address, s.operand);
    return os << text;
}

constexpr int kRead = 0x03;
constexpr int kWrite = 0x06;
constexpr int kVendor = 0xDD;

inline Seen read1(int address) { return { kRead, address, 1 }; }
inline Seen read2(int address) { return { kRead, address, 2 }; }
inline Seen write(int address, int value) { return { kWrite, address, value }; }

// The scaled clock, noting each pause that serves events: its length as
// asked for and when it really began and ended. The link sleeps (for the
// delay after each exchange) once every read or write has its reply or
// has failed, so `afterExchange` runs once per read and write, in order,
// on the user-interface thread; `atPause` runs as each pause begins.
class PauseClock : public platform::ScaledClock {
public:
    struct Pause {
        std::int64_t ms;
        std::chrono::steady_clock::time_point began;
        std::chrono::steady_clock::time_point ended;
    };
    PauseClock() : ScaledClock(kPauseScale) {}
    void serveEventsFor(std::int64_t ms) override
    {
        const auto began = std::chrono::steady_clock::now();
        if (ms > 0 && atPause)
            atPause();
        ScaledClock::serveEventsFor(ms);
        if (ms > 0)
            pauses.push_back({ ms, began, std::chrono::steady_clock::now() });
    }
    void sleepMs(std::int64_t ms) override
    {
        ScaledClock::sleepMs(ms);
        if (afterExchange)
            afterExchange();
    }
    std::vector<Pause> pauses;
    std::function<void()> afterExchange;
    std::function<void()> atPause;
};

// The progress window as the operator sees it at one moment.
struct ProgressLook {
    QString label;
    int interval = 0;
    bool ticking = false;
    int bar = 0;
    bool visible = false;
};

inline std::optional<ProgressLook> progressLook()
{
    const varn::frmWriteProcess1* p = varn::frmWriteProcess1::running();
    if (!p)
        return std::nullopt;
    return ProgressLook { p->Label1->text(), p->Timer1->interval(), p->Timer1->isActive(), p->ProgressBar1->value(),
        p->isVisible() };
}

// What the progress window of the transfers run while it lives showed:
// after each read or write, as each pause began, and the bar as the
// window ended.
class ProgressRecord {
public:
    explicit ProgressRecord(PauseClock& clock) : m_clock(clock)
    {
        clock.afterExchange = [this] { note(afterExchange); };
        clock.atPause = [this] { note(atPause); };
    }
    ~ProgressRecord()
    {
        m_clock.afterExchange = nullptr;
        m_clock.atPause = nullptr;
    }
    ProgressRecord(const ProgressRecord&) = delete;
    ProgressRecord& operator=(const ProgressRecord&) = delete;

    std::vector<ProgressLook> afterExchange;
    std::vector<ProgressLook> atPause;
    std::optional<int> barAtEnd;

private:
    void note(std::vector<ProgressLook>& into)
    {
        const std::optional<ProgressLook> look = progressLook();
        if (!look)
            return;
        into.push_back(*look);
        if (!ended) {
            varn::frmWriteProcess1* p = varn::frmWriteProcess1::running();
            ended = QObject::connect(p, &QDialog::finished, p, [this, p] { barAtEnd = p->ProgressBar1->value(); });
        }
    }
    PauseClock& m_clock;
    QMetaObject::Connection ended;
};

class TransferTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        varn::fSetProgressWindowRunner(&varn::fShowWriteProcess);
        platform::setClock(&pauses);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        sim.reset();
        platform::setClock(nullptr);
    }

    // The instrument on COM1: a family's default memory at station 1.
    varnsim::Simulator& instrument(varnsim::Family family, varnsim::Options opts = {})
    {
        sim.reset(); // its end unsets COM1
        sim = std::make_unique<SimPort>(family, 1, std::move(opts));
        return sim->sim;
    }

    // What the instrument saw, in order (the vendor frame with address -1).
    std::vector<Seen> seen() const
    {
        std::vector<Seen> out;
        for (const varnsim::Exchange& e : sim->sim.exchanges())
            out.push_back({ e.function, e.function == kVendor ? -1 : e.address, e.function == kVendor ? -1 : e.operand });
        return out;
    }

    std::vector<std::pair<int, int>> writes() const { return varnsim::writesOf(sim->sim.exchanges()); }

    // Every control of the settings window enabled again and the toolbar
    // back: nothing left locked.
    bool unlocked(QWidget* w) const
    {
        return mdi->button(QStringLiteral("Save"))->isEnabled() && mdi->button(QStringLiteral("Download"))->isEnabled()
            && (!w || w->isEnabled());
    }

    PauseClock pauses;
    std::unique_ptr<SimPort> sim;
};

} // namespace testsupport
