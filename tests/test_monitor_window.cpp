// The monitor window in the real main window against the simulated
// instruments: opening from the settings window and returning to it, runs
// as a user starts and stops them, polls that never overlap, closing in
// the middle of a poll or a start, failed starts, and logging.
#include "core/frmMDI.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "editor_common/ImageControl.h"
#include "link/link.h"
#include "monitor/frmLogging.h"
#include "monitor/frmMonitoring.h"
#include "monitor/lcd_panel.h"
#include "monitor/lcd_record.h"
#include "monitor/logging.h"
#include "monitor/monitor_state.h"
#include "platform/twips.h"
#include "support/file_size_limit.h"
#include "support/child_process.h"
#include "support/monitor_support.h"
#include "support/window_test.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::readAll;
using testsupport::shownPicture;
using testsupport::shownUpperRow;
using testsupport::SimPort;
using platform::MsgResult;
using testsupport::waitUntil;

namespace {

class MonitorWindow : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        fRegisterMonitorWindow();
    }
    void TearDown() override
    {
        if (frmMonitoring* m = frmMonitoring::instance())
            m->unload();
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        flushDeletes();
        fSetLogNow(nullptr);
        sim.reset();
        WindowTest::TearDown();
    }

    void simulate(varnsim::Family family, varnsim::Options opts = {})
    {
        sim.reset(); // its port mapping goes before the new one is made
        sim = std::make_unique<SimPort>(family, 1, std::move(opts));
    }
    varnsim::Simulator& instrument() { return sim->sim; }

    // The settings window of a model code and its Monitor command, run
    // from the toolbar as a user does.
    frmMonitoring* openMonitor(int macTypeCode = 778, int function = 3)
    {
        openUnchanged(macTypeCode, function);
        mdi->button(QStringLiteral("MonitorStart"))->trigger();
        return frmMonitoring::instance();
    }

    // The monitor over a simulated 1-stage counter with two decimals showing
    // -123.45 (its set value in panel B).
    frmMonitoring* openCounterShowingMinus12345()
    {
        simulate(varnsim::Family::J4);
        instrument().setReg(1, 0x6A6, 2);
        instrument().setReg(1, 0x924, 0x2345);
        instrument().setReg(1, 0x926, 0x0001);
        instrument().setReg(1, 0x928, 0x0001);
        return openMonitor();
    }

    static bool running(const frmMonitoring* m) { return m->cmdMonitorStop->isEnabled(); }
    static void click(ImageControl* picture) { QTest::mouseClick(picture, Qt::LeftButton); }

    // Starts the run and waits for its first `n` polls.
    void startAndPoll(frmMonitoring* m, int n = 1)
    {
        click(m->ImageStart);
        ASSERT_TRUE(running(m)) << ui->texts().join(QLatin1Char('|')).toStdString();
        const int target = m->nPolls + n;
        ASSERT_TRUE(waitUntil([&] { return m->nPolls >= target; }));
    }

    // Logging as a user starts it: the file, then the dialog's settings.
    void startLogging(frmMonitoring* m, const QString& path, const QString& rate, int delimiter, bool errors)
    {
        ui->answerFile(path);
        ui->onModal([rate, delimiter, errors](QDialog& d) {
            auto* dlg = qobject_cast<frmLogging*>(&d);
            EXPECT_NE(dlg, nullptr);
            dlg->txtScanRate->setText(rate);
            dlg->optDelimiters[delimiter]->setValue(true);
            dlg->chkLogError->setValue(errors);
            dlg->OKButton->click();
            return d.result();
        });
        m->mLogging->trigger();
    }

    // Logging every second, comma-separated, each line stamped 7/4/2025
    // 09:05:03; the test ticks the log clock itself.
    void startTickedLog(frmMonitoring* m, const QString& path, bool errors)
    {
        fSetLogNow([] { return QDateTime(QDate(2025, 7, 4), QTime(9, 5, 3)); });
        startLogging(m, path, QStringLiteral("1"), 1, errors);
        m->Timer1_log->stop();
    }

    std::unique_ptr<SimPort> sim;
};

// Runs `action` once from inside the wait of a read that the window's start
// or poll makes: where a click or a close lands while a reply is awaited.
// The watch goes with the window, should the test end before it fires.
void whileAReadWaits(frmMonitoring* m, std::function<void()> action)
{
    auto* t = new QTimer(m);
    t->setInterval(1);
    QObject::connect(t, &QTimer::timeout, t, [t, m, action] {
        if (!m->busy() || !fExchangeBusy())
            return;
        t->stop();
        t->deleteLater();
        action();
    });
    t->start();
}

QStringList menuTexts(QMenuBar* bar)
{
    QStringList out;
    for (QAction* a : bar->actions()) {
        out << a->text();
        if (QMenu* m = a->menu())
            for (QAction* item : m->actions())
                if (!item->isSeparator())
                    out << QStringLiteral("  ") + item->text();
    }
    return out;
}

// Counts the paint events of some widgets and the regions they paint.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* w : widgets) {
            w->installEventFilter(this);
            m_watched.append(w);
        }
    }
    ~PaintCounter() override
    {
        for (const QPointer<QWidget>& w : m_watched)
            if (w)
                w->removeEventFilter(this);
    }
    int count(QWidget* w) const { return m_count.value(w); }
    QRegion painted(QWidget* w) const { return m_painted.value(w); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++m_count[o];
            m_painted[o] += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }

private:
    QList<QPointer<QWidget>> m_watched;
    QHash<QObject*, int> m_count;
    QHash<QObject*, QRegion> m_painted;
};

// Every text status panel 4 is given while it lives, passed on to the main
// window as before.
class ProgressTexts {
public:
    ProgressTexts()
        : m_previous(StatusBar1().listener)
    {
        StatusBar1().listener = [this](int panel, const QString& text) {
            if (panel == kPanelProgress)
                seen << text;
            if (m_previous)
                m_previous(panel, text);
        };
    }
    ~ProgressTexts() { StatusBar1().listener = m_previous; }
    ProgressTexts(const ProgressTexts&) = delete;
    ProgressTexts& operator=(const ProgressTexts&) = delete;

    // The texts given since the last take.
    QStringList take() { return std::exchange(seen, {}); }
    QStringList seen;

private:
    std::function<void(int, const QString&)> m_previous;
};

QStringList lines(const QByteArray& bytes)
{
    QStringList out = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

TEST_F(MonitorWindow, TheMonitorCommandHidesTheSettingsWindowAndReturnShowsItAgain)
{
    frmModeSetting_J4* settings = openUnchanged(778, 3);
    mdi->button(QStringLiteral("MonitorStart"))->trigger();
    frmMonitoring* m = frmMonitoring::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(mdi->activeChild(), m);
    EXPECT_FALSE(settings->isVisibleTo(mdi)) << "the settings window is hidden, not closed";
    EXPECT_EQ(frmModeSetting_J4::instance(), settings);
    EXPECT_FALSE(mdi->Toolbar1->isVisible());
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("Monitor"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Monitor"));
    EXPECT_EQ(m->tag(), QStringLiteral("4"));
    EXPECT_EQ(menuTexts(mdi->menuBar()),
        QStringList({ "File(&F)", "  Return", "Option(&O)", "  Communication Settings", "  Logging...", "  Log off" }));
    EXPECT_EQ(m->mCommSetting->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));

    // Idle: Start and Return in their normal look, Stop greyed with a border.
    EXPECT_TRUE(m->cmdMonitorStart->isEnabled());
    EXPECT_FALSE(m->cmdMonitorStop->isEnabled());
    EXPECT_TRUE(m->cmdRetrun->isEnabled());
    EXPECT_EQ(m->ImageStart->pictureName(), QStringLiteral("IMAGE_START_E"));
    EXPECT_FALSE(m->ImageStart->hasBorder());
    EXPECT_EQ(m->ImageStop->pictureName(), QStringLiteral("IMAGE_STOP_D"));
    EXPECT_TRUE(m->ImageStop->hasBorder());
    EXPECT_EQ(m->ImageReturn->pictureName(), QStringLiteral("IMAGE_RETURN_E"));
    EXPECT_EQ(m->ImageStart->geometry(), m->cmdMonitorStart->geometry());
    EXPECT_FALSE(m->cmdMonitorStart->isVisible());
    EXPECT_FALSE(m->mLogoff->isEnabled());
    EXPECT_TRUE(m->mLogging->isEnabled());
    // Laid out from twips: the Start button at 9330, 240, 2265 by 825; the
    // window needs the room up to the buttons' right edge (11595) and panel
    // B's bottom (3750 + 3615).
    EXPECT_EQ(m->minimumSize(), QSize(platform::twips(11595), platform::twips(7365)));
    EXPECT_EQ(m->cmdMonitorStart->geometry(), QRect(622, 16, 151, 55));
    EXPECT_EQ(m->cmdRetrun->geometry(), QRect(622, 428, 151, 60));
    EXPECT_EQ(m->lblRstOut[0]->text(), QStringLiteral("RST1            RST2           OUT1           OUT2"));
    // Both panels dark.
    for (int panel = 0; panel < 2; ++panel)
        for (int c = 0; c < kLcdControlCount; ++c)
            EXPECT_EQ(shownPicture(panel, static_cast<LcdControl>(c)),
                fLcdDarkPictureName(static_cast<LcdControl>(c)).toLower());

    click(m->ImageReturn);
    flushDeletes();
    EXPECT_EQ(frmMonitoring::instance(), nullptr);
    EXPECT_EQ(mdi->activeChild(), settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(mdi->Toolbar1->isVisible());
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("QD-Pro620 / 820 / 920"));
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(MonitorWindow, TheThirdSeriesWindowsMonitorCommandComesBackToIt)
{
    simulate(varnsim::Family::J8);
    nMacTypeCode = 266;
    frmModeSetting_J8* settings = frmModeSetting_J8::showWindow();
    settings->mFuncModeSelect_Click(0);
    frmMDI::bChange = false;
    mdi->button(QStringLiteral("MonitorStart"))->trigger();
    frmMonitoring* m = frmMonitoring::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(mdi->activeChild(), m);
    EXPECT_FALSE(settings->isVisibleTo(mdi));
    startAndPoll(m);
    EXPECT_EQ(shownPicture(1, kLcdGroup), QStringLiteral("image_group_2"));
    click(m->ImageStop);
    click(m->ImageReturn);
    flushDeletes();
    EXPECT_EQ(mdi->activeChild(), settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(mdi->Toolbar1->isVisible());
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MonitorWindow, AUserWatchesTimersAndCountersLiveLogsThemStopsAndReturns)
{
    struct Case {
        varnsim::Family family;
        int macTypeCode;
        int function;
        // Lamp registers that light RST2 alone, then RST1 alone.
        int rstReg1;
        int rst2Only1;
        int rstReg2;
        int rst2Only2;
        int rst1Only1;
        int rst1Only2;
    };
    // Timer series: RST1 bit 3 of 0x429, RST2 bit 0 of 0x424. Counter
    // series: RST1 and RST2 are bits 0 and 1 of 0x50C, lit while clear.
    const Case cases[] = {
        { varnsim::Family::J2, 522, 0, 0x429, 0x00, 0x424, 0x01, 0x08, 0x00 },
        { varnsim::Family::J4, 778, 3, 0x50C, 0x01, 0x50C, 0x01, 0x02, 0x02 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macTypeCode);
        simulate(c.family);
        instrument().setAnimate(true);
        frmMonitoring* m = openMonitor(c.macTypeCode, c.function);
        ASSERT_NE(m, nullptr);
        const QString path = home.filePath(QStringLiteral("Log/run%1.txt").arg(c.macTypeCode));
        startLogging(m, path, QStringLiteral("1"), 1, false);
        ASSERT_TRUE(m->Timer1_log->isActive()) << ui->texts().join(QLatin1Char('|')).toStdString();

        instrument().setReg(1, c.rstReg1, static_cast<std::uint16_t>(c.rst2Only1));
        instrument().setReg(1, c.rstReg2, static_cast<std::uint16_t>(c.rst2Only2));
        startAndPoll(m);
        EXPECT_TRUE(m->txtInformation_A->toPlainText().startsWith(QStringLiteral("Type    : ")));
        EXPECT_EQ(shownPicture(0, kLcdWeek).left(14), QStringLiteral("image_week_001"));

        // The present value runs on: the upper row changes on screen.
        const QString first = shownUpperRow(0);
        ASSERT_TRUE(waitUntil([&] { return shownUpperRow(0) != first; }));
        // The lamp strip follows the lamps.
        instrument().setReg(1, c.rstReg1, static_cast<std::uint16_t>(c.rst1Only1));
        instrument().setReg(1, c.rstReg2, static_cast<std::uint16_t>(c.rst1Only2));
        ASSERT_TRUE(waitUntil([] { return shownPicture(0, kLcdWeek).left(14) == QStringLiteral("image_week_100"); }));

        // Two log lines, a second apart, with the values of their moment.
        ASSERT_TRUE(waitUntil([&] { return lines(readAll(path)).size() >= 2; }, 4000));
        const QStringList logged = lines(readAll(path));
        for (const QString& l : logged)
            EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4} \\d\\d:\\d\\d:\\d\\d, \\d"))))
                << l.toStdString();
        ASSERT_GE(logged.size(), 2);
        EXPECT_NE(logged[0].section(QLatin1Char(','), 1), logged[1].section(QLatin1Char(','), 1));

        click(m->ImageStop);
        EXPECT_FALSE(running(m));
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(m->cmdMonitorStart->isEnabled());
        EXPECT_TRUE(m->Timer1_log->isActive()) << "Stop leaves logging alone";
        const int polls = m->nPolls;
        QTest::qWait(50);
        EXPECT_EQ(m->nPolls, polls);

        click(m->ImageReturn);
        flushDeletes();
        EXPECT_EQ(frmMonitoring::instance(), nullptr);
        EXPECT_EQ(mdi->activeChild(), frmModeSetting_J4::instance());
        // Return ended logging with whole lines only.
        EXPECT_TRUE(readAll(path).endsWith("\r\n"));
        EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
        closeWindow();
        sim.reset();
    }
}

TEST_F(MonitorWindow, PollsNeverOverlapWhileStopStartAndReturnAreClicked)
{
    // A line paced at 9600 baud: each exchange takes tens of milliseconds,
    // so the 5 ms tick falls due many times while a poll waits.
    varnsim::Options opts;
    opts.pace = true;
    simulate(varnsim::Family::J4, opts);
    instrument().setAnimate(true);
    frmMonitoring* m = openMonitor();

    for (int round = 0; round < 3; ++round) {
        startAndPoll(m, 2);
        // A tick that falls due while a poll waits does nothing; Stop lands
        // in the middle of the poll; Start, clicked at once, is refused
        // until that poll has unwound and the line is quiet.
        int pollsBefore = -1, pollsAfter = -2;
        bool clicked = false;
        whileAReadWaits(m, [&] {
            pollsBefore = m->nPolls;
            m->Timer1_monitor_Timer();
            m->Timer1_monitor_Timer();
            pollsAfter = m->nPolls;
            click(m->ImageStop);
            click(m->ImageStart);
            clicked = true;
        });
        ASSERT_TRUE(waitUntil([&] { return clicked && !m->busy(); }));
        EXPECT_EQ(pollsAfter, pollsBefore);
        EXPECT_FALSE(running(m));
        ASSERT_TRUE(waitUntil([&] { return m->cmdMonitorStart->isEnabled(); }));
    }
    // Return while polling: Stop first (Return is greyed while running),
    // then Return at once, both within a waiting poll.
    startAndPoll(m, 1);
    QPointer<frmMonitoring> watched = m;
    whileAReadWaits(m, [m] {
        click(m->ImageStop);
        click(m->ImageReturn);
    });
    ASSERT_TRUE(waitUntil([&] {
        flushDeletes();
        return watched.isNull();
    }));
    EXPECT_EQ(mdi->activeChild(), frmModeSetting_J4::instance());

    EXPECT_EQ(instrument().overlappingRequests(), 0);
    EXPECT_FALSE(fPortOpen());
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MonitorWindow, StartWaitsUntilAPollInterruptedByStopHasUnwound)
{
    simulate(varnsim::Family::J4);
    nTimeOutMs = 500;
    frmMonitoring* m = openMonitor();
    startAndPoll(m);
    // The next present-value read waits a while for its reply.
    varnsim::Fault slow;
    slow.kind = varnsim::FaultKind::Delay;
    slow.delayMs = 400;
    slow.address = 0x924;
    instrument().injectFault(slow);
    instrument().clearExchanges();
    bool startWasFree = true;
    bool clicked = false;
    whileAReadWaits(m, [&] {
        click(m->ImageStop);
        startWasFree = m->cmdMonitorStart->isEnabled();
        click(m->ImageStart); // refused: the poll below has not unwound
        clicked = true;
    });
    ASSERT_TRUE(waitUntil([&] { return clicked; }));
    ASSERT_TRUE(waitUntil([&] { return !m->busy(); }));
    EXPECT_FALSE(startWasFree);
    EXPECT_FALSE(running(m));
    EXPECT_FALSE(m->cmdMonitorStart->isEnabled()) << "the instrument may still be answering";
    ASSERT_TRUE(waitUntil([&] { return m->cmdMonitorStart->isEnabled(); }, 1000))
        << "free again once the line is quiet";
    EXPECT_EQ(m->ImageStart->pictureName(), QStringLiteral("IMAGE_START_E"));
    for (const varnsim::Exchange& e : instrument().exchanges())
        EXPECT_EQ(e.request.find(":010304000001"), std::string::npos) << "no start was sent";
    EXPECT_TRUE(bPollFailed) << "the interrupted poll failed";

    startAndPoll(m);
    EXPECT_EQ(instrument().overlappingRequests(), 0);
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MonitorWindow, ClosingTheProgramDuringAPollOrAStartEndsCleanly)
{
    // During a poll: the present-value read waits; during a start: the
    // second identity read waits. The program is closed while they wait.
    for (const int waitingAt : { 0x924, 0x402 }) {
        SCOPED_TRACE(waitingAt);
        simulate(varnsim::Family::J4);
        frmMonitoring* m = openMonitor();
        if (waitingAt == 0x924)
            startAndPoll(m);
        varnsim::Fault slow;
        slow.kind = varnsim::FaultKind::Delay;
        slow.delayMs = 300;
        slow.address = waitingAt;
        instrument().injectFault(slow);
        QPointer<frmMonitoring> watched = m;
        bool closed = false;
        whileAReadWaits(m, [&] { closed = mdi->close(); });
        if (waitingAt == 0x402)
            click(m->ImageStart);
        ASSERT_TRUE(waitUntil([&] { return closed; }));
        flushDeletes();
        EXPECT_TRUE(watched.isNull());
        EXPECT_FALSE(fPortOpen());
        EXPECT_FALSE(bMonitorActive);
        EXPECT_FALSE(bSilentErrors);
        EXPECT_TRUE(frmMDI::bMonitorUnload);
        // Only the exit question: the read that the close broke off fails
        // without a message.
        EXPECT_EQ(ui->texts(), QStringList({ QStringLiteral("Are you sure to exit  ?") }));

        // A fresh main window for the next case.
        delete mdi;
        flushDeletes();
        ui->clear();
        frmMDI::bMonitorUnload = false;
        sim.reset();
        mdi = new frmMDI;
        mdi->show();
    }
}

// Closing the program while the monitor is the active window asks about
// the changed settings of the settings window it hides, before anything
// closes: Cancel keeps the program, the run and the settings as they were;
// No discards the changes; Yes saves them.
TEST_F(MonitorWindow, ClosingFromTheMonitorAsksAboutChangedSettingsBeforeAnythingCloses)
{
    simulate(varnsim::Family::J4);
    makeSampleFolder();
    const QString path = sample(QStringLiteral("kept.kvz"));
    QByteArray saved;
    // A settings window with a file and a change not saved yet, and the
    // monitor running over it.
    const auto changedAndMonitoring = [&] {
        frmModeSetting_J4* w = openUnchanged(778, 3);
        ui->answerFile(path);
        w->mSaveSetting_Click();
        saved = readAll(path);
        EXPECT_EQ(saved.size(), 256);
        w->picMode_J4->lblCounterSetting_1st_J4->setValue(QStringLiteral("004321"));
        EXPECT_TRUE(frmMDI::bChange);
        mdi->button(QStringLiteral("MonitorStart"))->trigger();
        frmMonitoring* m = frmMonitoring::instance();
        EXPECT_NE(m, nullptr);
        if (m)
            startAndPoll(m);
        ui->clear();
        return m;
    };
    const QStringList asked { QStringLiteral("Are you sure to exit  ?"),
        QStringLiteral("The settings have changed, do you want to save them ?") };

    // Cancel, by the close box.
    frmMonitoring* m = changedAndMonitoring();
    ASSERT_NE(m, nullptr);
    ui->answer(MsgResult::Yes);
    ui->answer(MsgResult::Cancel);
    EXPECT_FALSE(mdi->close());
    EXPECT_EQ(ui->texts(), asked);
    EXPECT_TRUE(mdi->isVisible());
    ASSERT_EQ(frmMonitoring::instance(), m);
    EXPECT_TRUE(running(m));
    const int polls = m->nPolls;
    EXPECT_TRUE(waitUntil([&] { return m->nPolls > polls; })) << "the run goes on";
    ASSERT_NE(frmModeSetting_J4::instance(), nullptr);
    EXPECT_EQ(frmModeSetting_J4::instance()->picMode_J4->lblCounterSetting_1st_J4->value(), QStringLiteral("004321"));
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_FALSE(frmMDI::bMonitorUnload);
    EXPECT_EQ(readAll(path), saved);

    // No, by File -> Exit: closed, the file as it was.
    ui->clear();
    ui->answer(MsgResult::Yes);
    ui->answer(MsgResult::No);
    mdi->mExit_Click();
    EXPECT_EQ(ui->texts(), asked);
    EXPECT_FALSE(mdi->isVisible());
    flushDeletes();
    EXPECT_EQ(frmMonitoring::instance(), nullptr);
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    EXPECT_EQ(readAll(path), saved);

    // Yes: saved, then closed.
    delete mdi;
    flushDeletes();
    frmMDI::bMonitorUnload = false;
    mdi = new frmMDI;
    mdi->show();
    ASSERT_NE(changedAndMonitoring(), nullptr);
    ui->answer(MsgResult::Yes);
    ui->answer(MsgResult::Yes);
    EXPECT_TRUE(mdi->close());
    ASSERT_GE(ui->texts().size(), 2);
    EXPECT_EQ(ui->texts().mid(0, 2), asked);
    flushDeletes();
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
    const QByteArray now = readAll(path);
    EXPECT_EQ(now.size(), 256);
    EXPECT_NE(now, saved);
    EXPECT_FALSE(fPortOpen());
}

TEST_F(MonitorWindow, AFailedStartClosesThePortSoTheNextStartOpensItAfresh)
{
    varnsim::Options opts;
    opts.checkByte = 0x11;
    simulate(varnsim::Family::J4, opts);
    frmMonitoring* m = openMonitor();

    click(m->ImageStart);
    click(m->ImageStart);
    EXPECT_EQ(ui->texts(), QStringList({ "Memory address error ! ", "Memory address error ! " }))
        << "never \"COM port has been opened.\"";
    EXPECT_FALSE(fPortOpen());
    EXPECT_FALSE(running(m));
    EXPECT_TRUE(m->cmdMonitorStart->isEnabled());
    EXPECT_FALSE(bMonitorActive);
    EXPECT_TRUE(bSilentErrors);

    // An instrument of no known type.
    ui->clear();
    instrument().setReg(1, kRegCheck0, kDeviceCheckByte);
    instrument().setReg(1, kRegCheck1, kDeviceCheckByte);
    instrument().setReg(1, kRegType, 0x050A);
    click(m->ImageStart);
    EXPECT_EQ(ui->texts(), QStringList({ "Wrong machine type !" }));
    EXPECT_FALSE(fPortOpen());

    // A station id out of range never touches the port.
    ui->clear();
    nDeviceID = 256;
    instrument().clearExchanges();
    click(m->ImageStart);
    EXPECT_EQ(ui->texts(), QStringList({ "Wrong Device ID !" }));
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Wrong Device ID !"));
    EXPECT_TRUE(instrument().exchanges().empty());

    // The same window starts normally once the instrument is right.
    ui->clear();
    nDeviceID = 1;
    instrument().setReg(1, kRegType, 0x030A);
    startAndPoll(m);
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(MonitorWindow, ALogFileThatFailsIsReportedOnceAndTheMonitorRunsOn)
{
    simulate(varnsim::Family::J4);
    frmMonitoring* m = openMonitor();

    // A folder where the file should be: it cannot be opened.
    const QString folder = home.filePath(QStringLiteral("Log/taken.txt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    startLogging(m, folder, QStringLiteral("1"), 0, false);
    ASSERT_FALSE(ui->texts().isEmpty()) << "no message";
    EXPECT_EQ(ui->texts().last(), QStringLiteral("Failed to save the file!"));
    EXPECT_FALSE(m->Timer1_log->isActive());
    EXPECT_TRUE(m->mLogging->isEnabled());
    EXPECT_FALSE(m->mLogoff->isEnabled());

    // A disk that is full (a file that may not grow stands in for it): the
    // first line fails, is reported, and logging ends while the polls go on.
    ui->clear();
    const QString full = home.filePath(QStringLiteral("Log/full.txt"));
    startLogging(m, full, QStringLiteral("1"), 0, false);
    ASSERT_TRUE(m->Timer1_log->isActive()) << ui->texts().join(QLatin1Char('|')).toStdString();
    ui->clear();
    startAndPoll(m);
    {
        const testsupport::FileSizeLimit diskFull(0);
        ASSERT_TRUE(diskFull.held());
        for (int tick = 0; tick < 3; ++tick)
            m->Timer1_log_Timer();
    }
    EXPECT_EQ(ui->texts(), QStringList({ "Failed to save the file!" }));
    EXPECT_EQ(readAll(full), QByteArray());
    EXPECT_FALSE(m->Timer1_log->isActive());
    EXPECT_TRUE(m->mLogging->isEnabled());
    EXPECT_FALSE(m->mLogoff->isEnabled());
    EXPECT_TRUE(running(m));
    const int polls = m->nPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nPolls > polls + 2; }));
}

// A FIFO or a device under the log's name is refused at once, as a folder
// is: a FIFO would otherwise hold the program until something reads it.
// Logging stays off and can be chosen again. A child process tries them,
// so an open that blocks fails the test instead of hanging the run.
TEST_F(MonitorWindow, ALogThatIsNotARegularFileIsRefusedAtOnce)
{
    simulate(varnsim::Family::J4);
    frmMonitoring* m = openMonitor();
    const QString fifo = home.filePath(QStringLiteral("Log/fifo.txt"));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Log"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = home.filePath(QStringLiteral("Log/device.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));

    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        QStringList seen;
        for (const QString& path : { fifo, device }) {
            ui->clear();
            ui->answerFile(path);
            ui->onModal([](QDialog& d) {
                if (auto* dlg = qobject_cast<frmLogging*>(&d))
                    dlg->OKButton->click();
                return d.result();
            });
            m->mLogging_Click();
            seen << QFileInfo(path).fileName() + QStringLiteral(": ") + ui->texts().join(QLatin1Char('|'))
                    + (m->Timer1_log->isActive() ? QStringLiteral(", log on") : QStringLiteral(", log off"))
                    + (m->mLogging->isEnabled() ? QStringLiteral(", logging offered") : QString());
        }
        return seen.join(QLatin1Char('\n')).toUtf8();
    }, 5000);
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(QString::fromUtf8(child.output),
        QStringLiteral("fifo.txt: The file exists. Do you want to replace it ?|Failed to save the file!, log off, "
                       "logging offered\n"
                       "device.txt: The file exists. Do you want to replace it ?|Failed to save the file!, log off, "
                       "logging offered"));
}

// Under a file-size limit (ulimit -f) the line that would pass it fails
// like any failed write: it is taken back, logging ends with its message,
// and the program lives on. A child process runs the monitor under the
// limit, with SIGXFSZ as the program's start-up left it.
TEST_F(MonitorWindow, ALogThatPassesTheFileSizeLimitEndsOnAWholeLineAndTheMonitorRunsOn)
{
    frmMonitoring* m = openCounterShowingMinus12345();
    const QString path = home.filePath(QStringLiteral("Log/limited.txt"));
    startTickedLog(m, path, false); // the child ticks the log clock
    startAndPoll(m);
    const QByteArray line("7/4/2025 09:05:03,-123.45\r\n");

    const testsupport::ChildOutcome child = testsupport::runInChild([this, m, &path] {
        // Room for two lines and half of a third.
        const rlimit limit { 70, 70 };
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int tick = 0; tick < 4; ++tick)
            m->Timer1_log_Timer();
        const QStringList seen { ui->texts().join(QLatin1Char('|')),
            m->Timer1_log->isActive() ? QStringLiteral("log on") : QStringLiteral("log off"),
            m->mLogging->isEnabled() ? QStringLiteral("logging offered") : QStringLiteral("logging not offered"),
            running(m) ? QStringLiteral("running") : QStringLiteral("stopped") };
        return seen.join(QLatin1Char('\n')).toUtf8() + "\nthe log:\n" + readAll(path);
    });
    ASSERT_TRUE(child.ranToItsEnd()) << child.describe().toStdString();
    EXPECT_EQ(child.output, "Failed to save the file!\nlog off\nlogging offered\nrunning\nthe log:\n" + line + line);
}

TEST_F(MonitorWindow, TheLoggingDialogTakesIntervalsFrom1To3600)
{
    simulate(varnsim::Family::J4);
    frmMonitoring* m = openMonitor();
    ui->answerFile(home.filePath(QStringLiteral("Log/logfile.txt")));
    QStringList refused;
    ui->onModal([&](QDialog& d) {
        auto* dlg = qobject_cast<frmLogging*>(&d);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Logging"));
        EXPECT_EQ(dlg->txtScanRate->text(), QStringLiteral("1")) << "the interval so far";
        EXPECT_TRUE(dlg->optDelimiters[0]->value());
        EXPECT_EQ(dlg->optDelimiters[2]->text(), QStringLiteral("Tab"));
        for (const char* text : { "0", "3601", "" }) {
            ui->clear();
            dlg->txtScanRate->setText(QString::fromLatin1(text));
            dlg->OKButton->click();
            EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open for " << text;
            refused << ui->texts();
        }
        // Only digits can be typed.
        dlg->txtScanRate->clear();
        QTest::keyClicks(dlg->txtScanRate, QStringLiteral("0a0-60"));
        EXPECT_EQ(dlg->txtScanRate->text(), QStringLiteral("0060"));
        dlg->optDelimiters[2]->setValue(true);
        dlg->chkLogError->setValue(true);
        dlg->OKButton->click();
        return d.result();
    });
    m->mLogging->trigger();
    EXPECT_EQ(refused, QStringList(3, QStringLiteral("Please enter an integer between 1 and 3600.")));
    ASSERT_FALSE(ui->messages().isEmpty()) << "no message";
    EXPECT_EQ(ui->messages().last().title, QStringLiteral("VARN SET"));
    EXPECT_EQ(ui->messages().last().icon, platform::MsgIcon::None);
    EXPECT_EQ(nLogRateMin, 1);
    EXPECT_EQ(nLogRateSec, 0);
    EXPECT_EQ(nLogDelimIdx, 2);
    EXPECT_EQ(sLogDelimiter, QStringLiteral("\t"));
    EXPECT_TRUE(bLogErrors);
    EXPECT_TRUE(m->Timer1_log->isActive());
    EXPECT_FALSE(m->mLogging->isEnabled());
    EXPECT_TRUE(m->mLogoff->isEnabled());

    m->mLogoff->trigger();
    EXPECT_FALSE(m->Timer1_log->isActive());
    EXPECT_TRUE(m->mLogging->isEnabled());

    // Cancel keeps the settings.
    ui->answerFile(home.filePath(QStringLiteral("Log/logfile.txt")));
    ui->onModal([](QDialog& d) {
        auto* dlg = qobject_cast<frmLogging*>(&d);
        EXPECT_EQ(dlg->txtScanRate->text(), QStringLiteral("60"));
        dlg->txtScanRate->setText(QStringLiteral("5"));
        dlg->CancelButton->click();
        return d.result();
    });
    m->mLogging->trigger();
    EXPECT_EQ(nLogRateMin, 1);
    EXPECT_FALSE(m->Timer1_log->isActive());
}

TEST_F(MonitorWindow, LogLinesCarryTheTimeTheDelimiterAndThePanelsTextOrError)
{
    frmMonitoring* m = openCounterShowingMinus12345();
    const QString path = home.filePath(QStringLiteral("Log/logfile.txt"));
    startTickedLog(m, path, true);

    m->Timer1_log_Timer();
    EXPECT_TRUE(readAll(path).isEmpty()) << "no line while no run is active";

    startAndPoll(m);
    m->Timer1_log_Timer();
    // The next polls fail: the present value goes unanswered.
    nTimeOutMs = 50;
    varnsim::Fault silent;
    silent.kind = varnsim::FaultKind::Silence;
    silent.address = 0x924;
    silent.count = -1;
    instrument().injectFault(silent);
    const int failed = m->nFailedPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls > failed && !m->polling(); }));
    m->Timer1_log_Timer();
    EXPECT_EQ(readAll(path), QByteArray("7/4/2025 09:05:03,-123.45\r\n7/4/2025 09:05:03,Error!\r\n"));
    EXPECT_EQ(shownUpperRow(0), QStringLiteral("98 1 2 3 4 5")) << "a failed poll keeps the last drawing";
    EXPECT_TRUE(ui->messages().isEmpty()) << "polls fail silently";
}

// Logging that starts at the turn of a second, with a clock whose ticks
// come a few milliseconds early or late: every line carries a second of
// its own, and no second is skipped.
TEST_F(MonitorWindow, TheLogClockTicksMidSecondSoEveryLineHasASecondOfItsOwn)
{
    frmMonitoring* m = openCounterShowingMinus12345();
    startAndPoll(m);
    QDateTime now(QDate(2026, 12, 14), QTime(14, 18, 28, 998));
    fSetLogNow([&now] { return now; });
    const QString path = home.filePath(QStringLiteral("Log/clock.txt"));
    startLogging(m, path, QStringLiteral("1"), 1, false);
    ASSERT_TRUE(m->Timer1_log->isActive());
    EXPECT_EQ(m->Timer1_log->timerType(), Qt::PreciseTimer);
    const int lateMs[] = { 3, -4, 2, -3, 4, -2, 1, -1 };
    for (const int late : lateMs) {
        // The clock fires when it was set to, give or take a little.
        now = now.addMSecs(m->Timer1_log->interval() + late);
        m->Timer1_log_Timer();
    }
    QStringList stamps;
    for (const QString& line : lines(readAll(path)))
        stamps << line.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(stamps,
        (QStringList { QStringLiteral("14:18:29"), QStringLiteral("14:18:30"), QStringLiteral("14:18:31"),
            QStringLiteral("14:18:32"), QStringLiteral("14:18:33"), QStringLiteral("14:18:34"),
            QStringLiteral("14:18:35"), QStringLiteral("14:18:36") }));
}

TEST_F(MonitorWindow, WhileTheInstrumentIsSilentTheLogWritesErrorOrNothingNeverOldValues)
{
    frmMonitoring* m = openCounterShowingMinus12345();
    const QString path = home.filePath(QStringLiteral("Log/silent.txt"));
    const auto logged = [&path] { return QString::fromUtf8(readAll(path)); };
    startTickedLog(m, path, true);
    nTimeOutMs = 100;
    QElapsedTimer spell;
    int spellMs = 0;
    const auto silentFor = [&](int ms) {
        instrument().runScript(*varnsim::parseScript(QStringLiteral("0 silent %1").arg(ms).toStdString()));
        spell.start();
        spellMs = ms;
    };
    const auto spellOver = [&] { return spell.elapsed() > spellMs; };

    // A start whose reads go unanswered: the interval that ends meanwhile
    // writes nothing (there are no values yet).
    silentFor(300);
    bool ticked = false;
    whileAReadWaits(m, [&] {
        m->Timer1_log_Timer();
        ticked = true;
    });
    click(m->ImageStart);
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(running(m));
    EXPECT_EQ(logged(), QString()) << "no line before the first reading";
    ASSERT_TRUE(waitUntil(spellOver));
    ASSERT_TRUE(waitUntil([&] { return m->cmdMonitorStart->isEnabled(); }));
    ui->clear();

    startAndPoll(m);
    m->Timer1_log_Timer();
    const QString values = QStringLiteral("7/4/2025 09:05:03,-123.45\r\n");
    const QString error = QStringLiteral("7/4/2025 09:05:03,Error!\r\n");
    EXPECT_EQ(logged(), values);

    // A silent spell. The first poll in it has waited past the time-out:
    // its line says so although the poll before it read values.
    silentFor(700);
    ticked = false;
    whileAReadWaits(m, [&] {
        QThread::msleep(static_cast<unsigned long>(nTimeOutMs) + 30);
        m->Timer1_log_Timer();
        ticked = true;
    });
    ASSERT_TRUE(waitUntil([&] { return ticked; }));
    EXPECT_EQ(logged(), values + error);
    // A poll has failed: "Error!" between the polls and during the next,
    // none at all when errors are not logged.
    ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls >= 2; }));
    m->Timer1_log_Timer();
    bLogErrors = false;
    m->Timer1_log_Timer();
    bLogErrors = true;
    EXPECT_EQ(logged(), values + error + error);

    // The instrument answers again: values.
    ASSERT_TRUE(waitUntil(spellOver));
    const int read = m->nPolls - m->nFailedPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nPolls - m->nFailedPolls > read; }));
    m->Timer1_log_Timer();
    EXPECT_EQ(logged(), values + error + error + values);
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(instrument().overlappingRequests(), 0);
}

TEST_F(MonitorWindow, APortThatVanishesIsTriedOnceATimeOutAndReopenedWhenItComesBack)
{
    // The device is a name that leads to a simulator's pseudo-terminal, as
    // /dev/ttyUSB0 leads to an adapter: it goes away with the simulator and
    // comes back with the next one.
    const QString name = home.filePath(QStringLiteral("ttyVARN"));
    varnsim::Options opts;
    opts.linkPath = name.toStdString();
    auto plugIn = [&opts] {
        auto device = std::make_unique<varnsim::Simulator>(opts);
        device->addInstrument(1, varnsim::Family::J4);
        return device;
    };
    auto device = plugIn();
    qputenv("VARNSET_COM1", name.toLocal8Bit());
    nComPortNo = 1;
    nTimeOutMs = 100;
    frmMonitoring* m = openMonitor();
    startTickedLog(m, home.filePath(QStringLiteral("Log/gone.txt")), true);
    startAndPoll(m);

    device.reset(); // pulled out
    ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls > 0; }));
    // At most one poll a time-out, and the dead port is closed.
    const int before = m->nPolls;
    const int failedBefore = m->nFailedPolls;
    QTest::qWait(1000);
    const int polls = m->nPolls - before;
    EXPECT_LE(polls, 1000 / 100 + 1);
    EXPECT_GE(polls, 3) << "it keeps trying";
    EXPECT_EQ(m->nFailedPolls - failedBefore, polls);
    EXPECT_FALSE(fPortOpen());
    EXPECT_TRUE(running(m));
    m->Timer1_log_Timer();
    EXPECT_TRUE(readAll(home.filePath(QStringLiteral("Log/gone.txt"))).endsWith(",Error!\r\n"));

    device = plugIn(); // back under the same name
    const int read = m->nPolls - m->nFailedPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nPolls - m->nFailedPolls > read; }, 2000)) << "reopened and polled";
    EXPECT_TRUE(fPortOpen());
    EXPECT_TRUE(running(m));
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    click(m->ImageStop);
    EXPECT_FALSE(fPortOpen());
    qunsetenv("VARNSET_COM1");
}

// A port's name that comes back may lead to another instrument: another
// type, the same type switched to another function, a third series in
// another configuration. The run shows and logs none of its values, says
// why, keeps trying, and goes on by itself when the instrument it started
// with answers under the name again.
TEST_F(MonitorWindow, AnotherInstrumentBehindTheReturningPortIsNeitherShownNorLogged)
{
    struct Instrument {
        varnsim::Family family;
        std::vector<std::pair<int, int>> regs;
    };
    struct Case {
        const char* name;
        Instrument watched;
        std::vector<Instrument> others;
        std::vector<int> identityAddresses; // what may be asked of another instrument
    };
    const Case cases[] = {
        { "a counter", { varnsim::Family::J4, { { 0x6A6, 2 }, { 0x924, 0x2345 }, { 0x926, 1 }, { 0x928, 1 } } },
            { { varnsim::Family::J2, {} }, { varnsim::Family::J4, { { 0x432, 4 } } },
                { varnsim::Family::J6, { { 0x432, 3 } } } },
            { kRegCheck0, kRegCheck1, kRegType, 0x432 } },
        { "a third series", { varnsim::Family::J8, {} },
            { { varnsim::Family::J8, { { 0x610, 1 } } }, { varnsim::Family::J8, { { 0x606, 1 } } } },
            { kRegCheck0, kRegCheck1, kRegType, 0x606, 0x610, 0x630, 0x670 } },
    };
    const QString name = home.filePath(QStringLiteral("ttyVARN"));
    const QString notThis = QStringLiteral("Another instrument answers");
    qputenv("VARNSET_COM1", name.toLocal8Bit());
    nComPortNo = 1;
    nTimeOutMs = 100;
    const auto plugIn = [&name](const Instrument& i) {
        varnsim::Options opts;
        opts.linkPath = name.toStdString();
        auto device = std::make_unique<varnsim::Simulator>(opts);
        device->addInstrument(1, i.family);
        for (const auto& [address, value] : i.regs)
            device->setReg(1, address, static_cast<std::uint16_t>(value));
        return device;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString log = home.filePath(QStringLiteral("Log/%1.txt").arg(QString::fromLatin1(c.name).remove(QLatin1Char(' '))));
        auto device = plugIn(c.watched);
        frmMonitoring* m = openMonitor();
        ASSERT_NE(m, nullptr);
        startTickedLog(m, log, true);
        startAndPoll(m);
        const QString shownA = shownUpperRow(0);
        const QString shownB = shownUpperRow(1);
        m->Timer1_log_Timer();
        const QByteArray values = readAll(log);
        ASSERT_FALSE(values.isEmpty());
        ASSERT_FALSE(values.endsWith(",Error!\r\n"));

        for (const Instrument& other : c.others) {
            device.reset();
            ASSERT_TRUE(waitUntil([&] { return fPortLost(); }));
            device = plugIn(other);
            // Its identity is asked for, again and again; its values never.
            ASSERT_TRUE(waitUntil([&] { return device->requestCount() >= 8; }, 4000));
            const int failed = m->nFailedPolls;
            ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls > failed; }));
            EXPECT_TRUE(running(m));
            EXPECT_EQ(StatusBar1().text(kPanelProgress), notThis);
            EXPECT_EQ(shownUpperRow(0), shownA);
            EXPECT_EQ(shownUpperRow(1), shownB);
            const QByteArray before = readAll(log);
            m->Timer1_log_Timer();
            EXPECT_EQ(readAll(log), before + "7/4/2025 09:05:03,Error!\r\n");
            for (const varnsim::Exchange& e : device->exchanges())
                EXPECT_NE(std::find(c.identityAddresses.begin(), c.identityAddresses.end(), e.address),
                    c.identityAddresses.end())
                    << "a poll read " << std::hex << e.address;
        }

        // The watched instrument is back: its values again, by themselves.
        device.reset();
        ASSERT_TRUE(waitUntil([&] { return fPortLost(); }));
        device = plugIn(c.watched);
        const int read = m->nPolls - m->nFailedPolls;
        ASSERT_TRUE(waitUntil([&] { return m->nPolls - m->nFailedPolls > read; }, 4000));
        EXPECT_NE(StatusBar1().text(kPanelProgress), notThis);
        const QByteArray before = readAll(log);
        m->Timer1_log_Timer();
        EXPECT_EQ(readAll(log), before + values);
        EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
        click(m->ImageStop);
        m->unload();
        flushDeletes();
    }
    qunsetenv("VARNSET_COM1");
}

// While the polls fail, status panel 4 says that the instrument does not
// answer and why, steadily: the reads that ask again do not write "Read..."
// over it. The last values stay drawn; the first poll that reads the
// instrument clears the text.
TEST_F(MonitorWindow, WhileTheInstrumentDoesNotAnswerTheStatusBarSaysWhy)
{
    const struct {
        varnsim::FaultKind fault;
        const char* text;
    } cases[] = {
        { varnsim::FaultKind::Silence, "No answer (time-out)" },
        { varnsim::FaultKind::Exception02, "No answer (exception 02)" },
        { varnsim::FaultKind::Exception01, "No answer (exception 01)" },
        { varnsim::FaultKind::Exception04, "No answer (exception)" },
        { varnsim::FaultKind::BadLrc, "No answer (checksum error)" },
    };
    frmMonitoring* m = openCounterShowingMinus12345();
    const std::int32_t timeOut = nTimeOutMs;
    startAndPoll(m);
    nTimeOutMs = 200; // for the failing polls; the starts keep the default
    const QString shown = shownUpperRow(0);
    ProgressTexts progress;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        // Every request from now on, as a silent spell or a faulty
        // instrument gives it.
        const int failed = m->nFailedPolls;
        instrument().injectFault({ .kind = c.fault, .count = -1 });
        ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls >= failed + 3; }));
        EXPECT_EQ(StatusBar1().text(kPanelProgress), text);
        EXPECT_TRUE(running(m));
        EXPECT_EQ(shownUpperRow(0), shown) << "the last values stay";
        // From the first failed poll on, nothing but the reason.
        QStringList seen = progress.take();
        const qsizetype first = seen.indexOf(text);
        ASSERT_GE(first, 0) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(seen.mid(first), QStringList { text }) << seen.join(QLatin1Char('|')).toStdString();

        // It answers again: the first good poll clears the text, and the
        // reads say "Read..." once more.
        instrument().clearFaults();
        const int read = m->nPolls - m->nFailedPolls;
        ASSERT_TRUE(waitUntil([&] { return m->nPolls - m->nFailedPolls > read + 1; }));
        seen = progress.take();
        ASSERT_GE(seen.size(), 2) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(seen.mid(0, 2), (QStringList { QString(), QStringLiteral("Read...") }));
        EXPECT_FALSE(seen.contains(text));
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read..."));
    }
    // Stop in the middle of a failing run leaves the panel empty, and the
    // next run's reads write their status again.
    instrument().injectFault({ .kind = varnsim::FaultKind::Silence, .count = -1 });
    const int failed = m->nFailedPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls > failed; }));
    click(m->ImageStop);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QString());
    instrument().clearFaults();
    nTimeOutMs = timeOut;
    ASSERT_TRUE(waitUntil([&] { return m->cmdMonitorStart->isEnabled(); }));
    startAndPoll(m);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read..."));
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
}

// After the port comes back, an instrument that answers the identity check
// only in part is not the one being monitored either way: the status bar
// says that it does not answer, and why, until the watched one is back.
TEST_F(MonitorWindow, APartialAnswerAfterTheReturnOfThePortSaysWhyItFails)
{
    struct Case {
        const char* name;
        std::optional<varnsim::Fault> fault; // on the returning counter; none: no counter at all
        const char* text;
    };
    const Case cases[] = {
        { "exception 02 on the function", varnsim::Fault { .kind = varnsim::FaultKind::Exception02, .address = 0x432, .count = -1 },
            "No answer (exception 02)" },
        { "silent on the function", varnsim::Fault { .kind = varnsim::FaultKind::Silence, .address = 0x432, .count = -1 },
            "No answer (time-out)" },
        { "silent on the type", varnsim::Fault { .kind = varnsim::FaultKind::Silence, .address = kRegType, .count = -1 },
            "No answer (time-out)" },
        { "no instrument", std::nullopt, "No answer (time-out)" },
    };
    // The name the port is known by; the test links it to a simulator only
    // once that simulator is set up, so no poll meets it half-made.
    const QString name = home.filePath(QStringLiteral("ttyVARN"));
    qputenv("VARNSET_COM1", name.toLocal8Bit());
    nComPortNo = 1;
    std::unique_ptr<varnsim::Simulator> device;
    const auto plugIn = [&](std::function<void(varnsim::Simulator&)> setUp) {
        device = std::make_unique<varnsim::Simulator>();
        setUp(*device);
        ASSERT_TRUE(QFile::link(QString::fromStdString(device->ptyPath()), name));
    };
    const auto pullOut = [&] {
        device.reset();
        QFile::remove(name);
        ASSERT_TRUE(waitUntil([] { return fPortLost(); }));
    };
    const auto counter = [](varnsim::Simulator& d) {
        d.addInstrument(1, varnsim::Family::J4);
        d.setReg(1, 0x924, 0x2345);
    };

    plugIn(counter);
    frmMonitoring* m = openMonitor();
    ASSERT_NE(m, nullptr);
    startAndPoll(m);
    nTimeOutMs = 100; // for the failing polls; the start keeps its own
    const QString shown = shownUpperRow(0);
    ProgressTexts progress;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pullOut();
        int failed = m->nFailedPolls;
        ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls > failed; }));
        const QString gone = QStringLiteral("No answer (the port is gone)");
        EXPECT_EQ(StatusBar1().text(kPanelProgress), gone);
        // All so far: the reads or the last case's text, the line's own event
        // ("Receive Error!") that stands while the broken-off poll runs out,
        // and this first failure's text.
        progress.take();

        plugIn([&c, &counter](varnsim::Simulator& d) {
            if (!c.fault)
                return;
            counter(d);
            d.injectFault(*c.fault);
        });
        ASSERT_TRUE(waitUntil([&] { return device->requestCount() >= 4; }, 4000));
        failed = m->nFailedPolls;
        ASSERT_TRUE(waitUntil([&] { return m->nFailedPolls >= failed + 2; }, 4000));
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), text);
        // From the first failure on, nothing but why: no read flashes over it.
        const QStringList seen = progress.take();
        for (const QString& t : seen)
            EXPECT_TRUE(t == gone || t == text) << seen.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(shownUpperRow(0), shown);
        EXPECT_TRUE(running(m));
    }
    // The watched counter is back: values, and the text goes.
    pullOut();
    plugIn(counter);
    const int read = m->nPolls - m->nFailedPolls;
    ASSERT_TRUE(waitUntil([&] { return m->nPolls - m->nFailedPolls > read + 1; }, 4000));
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read..."));
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    click(m->ImageStop);
    device.reset();
    QFile::remove(name);
    qunsetenv("VARNSET_COM1");
}

TEST_F(MonitorWindow, APollPaintsOnlyThePicturesThatChanged)
{
    frmMonitoring* m = openCounterShowingMinus12345();
    // Polls, then time for what they asked to be painted.
    const auto pollAndPaint = [m](int n) {
        const int target = m->nPolls + n;
        ASSERT_TRUE(waitUntil([&] { return m->nPolls >= target; }));
        QTest::qWait(60);
    };
    startAndPoll(m);
    pollAndPaint(1);
    ASSERT_EQ(shownUpperRow(0), QStringLiteral("98 1 2 3 4 5"));

    PaintCounter paints({ m->picLcd[0], m->picLcd[1], m->lblRstOut[0], m->lblRstOut[1] });
    pollAndPaint(2);
    for (QWidget* w : std::initializer_list<QWidget*> { m->picLcd[0], m->picLcd[1], m->lblRstOut[0], m->lblRstOut[1] })
        EXPECT_EQ(paints.count(w), 0) << "the same values: " << w->objectName().toStdString() << " is not repainted";

    // One digit changes: its place alone is repainted, and panel B not at all.
    instrument().setReg(1, 0x924, 0x2346);
    ASSERT_TRUE(waitUntil([] { return shownPicture(0, kLcdCharA5) == QStringLiteral("image_6"); }));
    pollAndPaint(2);
    EXPECT_EQ(paints.count(m->picLcd[0]), 1);
    EXPECT_EQ(paints.painted(m->picLcd[0]), QRegion(fLcdControlPixels(kLcdCharA5, QRectF(m->picLcd[0]->rect()))));
    for (QWidget* w : std::initializer_list<QWidget*> { m->picLcd[1], m->lblRstOut[0], m->lblRstOut[1] })
        EXPECT_EQ(paints.count(w), 0) << w->objectName().toStdString();

    // A painting of a part looks as the painting of the whole does there.
    const QRect digit = fLcdControlPixels(kLcdCharA5, QRectF(m->picLcd[0]->rect()));
    const QRect part = digit.adjusted(-digit.width() / 2, 0, 0, 0);
    QImage whole(m->picLcd[0]->size(), QImage::Format_ARGB32_Premultiplied);
    QImage partly(whole.size(), whole.format());
    partly.fill(Qt::red);
    {
        QPainter p(&whole);
        fPaintLcdPanel(p, LcdPanel(0), QRectF(whole.rect()));
        QPainter q(&partly);
        fPaintLcdPanel(q, LcdPanel(0), QRectF(partly.rect()), part);
    }
    EXPECT_EQ(partly.copy(part), whole.copy(part));
    EXPECT_EQ(partly.pixel(part.right() + 1, part.top()), QColor(Qt::red).rgba()) << "nothing outside the part";
}

TEST_F(MonitorWindow, EveryThirdSeriesConfigurationIsMonitoredLive)
{
    simulate(varnsim::Family::J8);
    instrument().setAnimate(true);
    // Group, channel-B kind, paired function and counter-pair sub-type of
    // the seven configurations.
    struct Config {
        int group, kindB, paired, subtype;
        const char* firstLineA;
    };
    const Config configs[] = {
        { 0, 0, 0, 0, "Function Selection : Timer" },
        { 0, 1, 0, 0, "Function Selection : Timer" },
        { 1, 0, 1, 0, "Total counter" },
        { 1, 0, 1, 1, "Batch counter" },
        { 1, 0, 1, 2, "1-stage Counter" },
        { 1, 0, 0, 0, "2-stage Timer" },
        { 1, 0, 2, 0, "Tachometer" },
    };
    instrument().setReg(1, 0x696, 0x0100); // power saving on
    frmMonitoring* m = openMonitor();
    for (const Config& c : configs) {
        SCOPED_TRACE(c.firstLineA);
        instrument().setReg(1, 0x606, static_cast<std::uint16_t>(c.group));
        instrument().setReg(1, 0x610, static_cast<std::uint16_t>(c.kindB));
        instrument().setReg(1, 0x630, static_cast<std::uint16_t>(c.paired));
        instrument().setReg(1, 0x670, static_cast<std::uint16_t>(c.subtype));
        startAndPoll(m);
        for (QPlainTextEdit* box : { m->txtInformation_A, m->txtInformation_B }) {
            const QStringList text = box->toPlainText().split(QLatin1Char('\n'));
            ASSERT_GE(text.size(), 2) << text.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(text.first(), QStringLiteral("Type    : QD - Pro630C  /  830C  /  930C"));
            EXPECT_EQ(text.at(text.size() - 2), QStringLiteral("Power Saving : ON"));
            EXPECT_EQ(text.last(), QStringLiteral(" Menu : 002001320000"));
        }
        EXPECT_EQ(m->txtInformation_A->toPlainText().split(QLatin1Char('\n')).at(1), QString::fromLatin1(c.firstLineA));
        // A present value moves on; both panels are drawn.
        const QString a = shownUpperRow(0);
        const QString b = shownUpperRow(1);
        ASSERT_TRUE(waitUntil([&] { return shownUpperRow(0) != a || shownUpperRow(1) != b; }));
        EXPECT_EQ(shownPicture(1, kLcdGroup), QStringLiteral("image_group_2"));
        click(m->ImageStop);
    }
    EXPECT_EQ(instrument().overlappingRequests(), 0);
    EXPECT_TRUE(ui->messages().isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
}
