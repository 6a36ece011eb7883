// The Modbus master over a real pseudo-terminal, against the simulator.
#include "base/errors.h"
#include "base/shared_state.h"
#include "base/identity.h"
#include "base/line_settings.h"
#include "link/line_time.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "link/port_failure.h"
#include "platform/clock.h"
#include "support/child_process.h"
#include "support/scripted_ui.h"
#include "support/sim_port.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <unistd.h>

using namespace varn;
using testsupport::ScriptedUi;
using testsupport::SimPort;
using varnsim::Fault;
using varnsim::FaultKind;

namespace {

struct LinkTest : ::testing::Test {
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port;
    platform::FastClock fast;

    void SetUp() override
    {
        nTimeOutMs = 300;
        platform::setClock(&fast);
        ASSERT_EQ(fCommOpen(), 0);
    }
    void TearDown() override { platform::setClock(nullptr); }
    int read(int address, int count, QString* replyOut = nullptr)
    {
        QString reply;
        const int r = fReadRegisters(nDeviceID, address, static_cast<std::uint8_t>(count), reply, nProtocol);
        if (replyOut)
            *replyOut = reply;
        return r;
    }
    std::size_t requestsSeen() const { return port.sim.exchanges().size(); }
};

} // namespace

TEST_F(LinkTest, ReadReturnsTheReplyFrameAndKeepsThePortOpen)
{
    QString reply;
    ASSERT_EQ(read(kRegCheck0, 3, &reply), 0);
    EXPECT_TRUE(reply.startsWith(QLatin1String(":010306")));
    EXPECT_EQ(fReplyLowByte(reply, 0), kDeviceCheckByte);
    EXPECT_EQ(fReplyLowByte(reply, 1), kDeviceCheckByte);
    EXPECT_EQ(fReplyHighByte(reply, 2), kTypeCounterSeries);
    EXPECT_EQ(nErrCode, 0);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read..."));
    EXPECT_TRUE(fPortOpen());
    EXPECT_TRUE(ui.messages().isEmpty());
    const auto ex = port.sim.exchanges();
    ASSERT_EQ(ex.size(), 1u);
    EXPECT_EQ(ex[0].request, ":010304000003F5\r\n");
}

TEST_F(LinkTest, ReadsAtOddAddressesSeeTheByteAddressedMemory)
{
    port.sim.setByte(1, 0x501, 0x12);
    port.sim.setByte(1, 0x502, 0x34);
    port.sim.setByte(1, 0x503, 0x56);
    QString reply;
    ASSERT_EQ(read(0x501, 2, &reply), 0);
    EXPECT_EQ(fReplyRegister(reply, 0), 0x3412);
    EXPECT_EQ(fReplyLowByte(reply, 1), 0x56);
}

TEST_F(LinkTest, WriteStoresTheValueAndPausesAfterwards)
{
    nCommDelayMs = 250;
    ASSERT_EQ(fWriteRegister(nDeviceID, 0x4D2, 0x1234, nProtocol), 0);
    EXPECT_EQ(port.sim.reg(1, 0x4D2), 0x1234);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Write..."));
    EXPECT_EQ(fast.sleptMs(), 250);
}

TEST_F(LinkTest, FailedReadsReportTheirCodeWithMessageStatusAndClosedPort)
{
    const struct {
        FaultKind fault;
        int code;
        const char* text;
    } cases[] = {
        { FaultKind::Silence, 3, "Time out !" },
        { FaultKind::BadLrc, 12, "Failed to response !" },
        { FaultKind::Exception01, 28, "ILLEGAL FUNCTION!" },
        { FaultKind::Exception02, 29, "ILLEGAL DATA ADDRESS!" },
        { FaultKind::Exception04, 23, "Data error !" },
    };
    for (const auto& c : cases) {
        if (!fPortOpen()) {
            ASSERT_EQ(fCommOpen(), 0);
        }
        ui.clear();
        nCommDelayMs = 10;
        const auto slept = fast.sleptMs();
        port.sim.injectFault({ c.fault });
        QString panelWhileShown;
        ui.whileShown = [&](const testsupport::ShownMessage&) {
            panelWhileShown = StatusBar1().text(kPanelProgress);
        };
        EXPECT_EQ(read(kRegType, 1), c.code) << c.text;
        EXPECT_EQ(nErrCode, c.code);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(ui.messages()[0].title, QStringLiteral("Error"));
        // The status text comes only after the box has been closed.
        EXPECT_EQ(panelWhileShown, QStringLiteral("Read..."));
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read Error"));
        EXPECT_FALSE(fPortOpen());
        EXPECT_EQ(fast.sleptMs() - slept, 10);
        ui.whileShown = nullptr;
    }
}

TEST_F(LinkTest, ReadOnAClosedPortFailsAtOnceWithoutPause)
{
    fCommClose();
    nCommDelayMs = 100;
    nErrCode = 77;
    EXPECT_EQ(read(kRegType, 1), 3);
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("Time out !") });
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read Error"));
    EXPECT_EQ(nErrCode, 77);
    EXPECT_EQ(fast.sleptMs(), 0);
    EXPECT_EQ(requestsSeen(), 0u);
}

TEST_F(LinkTest, SilentReadsFailWithoutMessagesAndLeaveThePortOpen)
{
    bSilentErrors = true;
    nCommDelayMs = 40;
    port.sim.injectFault({ FaultKind::Silence });
    EXPECT_EQ(read(kRegType, 1), 3);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Read..."));
    EXPECT_TRUE(fPortOpen());
    EXPECT_EQ(fast.sleptMs(), 40);
    // And the next exchange works on the same open port.
    EXPECT_EQ(read(kRegType, 1), 0);
}

TEST_F(LinkTest, FailedWriteShowsWriteErrorWhileItsBoxIsOpen)
{
    port.sim.injectFault({ FaultKind::Exception02 });
    QString panelWhileShown;
    ui.whileShown = [&](const testsupport::ShownMessage&) { panelWhileShown = StatusBar1().text(kPanelProgress); };
    EXPECT_EQ(fWriteRegister(1, 0x4D2, 0, 0), 29);
    EXPECT_EQ(panelWhileShown, QStringLiteral("Write Error"));
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("ILLEGAL DATA ADDRESS!") });
    EXPECT_FALSE(fPortOpen());
    // A write on the closed port is a failure outside the wait: message 5.
    ui.clear();
    EXPECT_EQ(fWriteRegister(1, 0x4D2, 0, 0), 5);
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("Failed to write !") });
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Write..."));
}

TEST_F(LinkTest, NoWriteIsMadeWhileSilentErrorsIsSet)
{
    bSilentErrors = true;
    const auto before = port.sim.reg(1, 0x4D2);
    EXPECT_NE(fWriteRegister(1, 0x4D2, before ^ 0xFF, 0), 0);
    EXPECT_EQ(requestsSeen(), 0u);
    EXPECT_EQ(port.sim.reg(1, 0x4D2), before);
    EXPECT_TRUE(fPortOpen());
}

TEST_F(LinkTest, FramesThatDoNotAnswerTheRequestAreDroppedAndTheWaitGoesOn)
{
    for (FaultKind kind : { FaultKind::LocalEcho, FaultKind::GarbageBefore, FaultKind::SplitReply,
             FaultKind::OtherStation }) {
        port.sim.injectFault({ kind });
        QString reply;
        const int r = read(kRegType, 1, &reply);
        if (kind == FaultKind::OtherStation) {
            // Only the other station answered: nothing fits, so time-out.
            EXPECT_EQ(r, 3);
            ASSERT_EQ(fCommOpen(), 0);
            ui.clear();
        } else {
            EXPECT_EQ(r, 0) << varnsim::faultKindName(kind);
            EXPECT_EQ(fReplyHighByte(reply, 0), kTypeCounterSeries);
        }
    }
}

TEST_F(LinkTest, ALateReplyToAnEarlierRequestIsNotTakenForTheNextOne)
{
    bSilentErrors = true;
    port.sim.setByte(1, 0x500, 0x11);
    port.sim.setByte(1, 0x600, 0x22);
    // The first read's reply comes after the time-out, during the second.
    port.sim.injectFault({ FaultKind::LateReply, nTimeOutMs + 100, 0x500 });
    EXPECT_EQ(read(0x500, 1), 3);
    QString reply;
    ASSERT_EQ(read(0x600, 1, &reply), 0);
    EXPECT_EQ(fReplyLowByte(reply, 0), 0x22);
}

TEST_F(LinkTest, AnExchangeAskedForDuringAWaitIsRefusedAndSendsNothing)
{
    port.sim.injectFault({ FaultKind::Delay, 150 });
    int innerRead = -1, innerWrite = -1;
    QTimer::singleShot(30, [&] {
        QString r;
        innerRead = fReadRegisters(1, kRegCheck0, 1, r, 0);
        innerWrite = fWriteRegister(1, 0x4D2, 5, 0);
        EXPECT_FALSE(fSendCmd_DD(1, 0));
    });
    EXPECT_TRUE(fExchangeBusy() == false);
    EXPECT_EQ(read(kRegType, 1), 0);
    EXPECT_NE(innerRead, 0);
    EXPECT_NE(innerWrite, 0);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(requestsSeen(), 1u);
    EXPECT_EQ(port.sim.overlappingRequests(), 0);
    EXPECT_TRUE(fPortOpen());
}

TEST_F(LinkTest, ClosingThePortDuringTheWaitEndsItWithTwelve)
{
    port.sim.injectFault({ FaultKind::Silence });
    bSilentErrors = true;
    nCommDelayMs = 500;
    QTimer::singleShot(30, [] { fCancelExchange(); });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(read(kRegType, 1), 12);
    EXPECT_LT(t.elapsed(), nTimeOutMs);
    // Cancelled: no pause after it either.
    EXPECT_EQ(fast.sleptMs(), 0);
    EXPECT_FALSE(fPortOpen());
}

TEST_F(LinkTest, VendorFrameIsSentWithoutWaitingOrStatus)
{
    StatusBar1().setText(kPanelProgress, QStringLiteral("before"));
    ASSERT_TRUE(fSendCmd_DD(1, 0));
    ASSERT_TRUE(port.sim.waitForExchanges(1, std::chrono::milliseconds(1000)));
    const auto ex = port.sim.exchanges();
    EXPECT_EQ(ex[0].request, ":01DD0000000022\r\n");
    EXPECT_FALSE(ex[0].answered);
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("before"));
    fCommClose();
    EXPECT_FALSE(fSendCmd_DD(1, 0));
}

TEST_F(LinkTest, OpeningTwiceReportsTwoAndLeavesThePortOpen)
{
    EXPECT_EQ(fCommOpen(), 2);
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("COM port has been opened.") });
    EXPECT_TRUE(fPortOpen());
}

TEST(LinkOpen, FailuresToOpenReportOne)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    nComPortNo = 0;
    EXPECT_EQ(fCommOpen(), 1);
    qputenv("VARNSET_COM2", "/nonexistent/tty");
    nComPortNo = 2;
    EXPECT_EQ(fCommOpen(), 1);
    qunsetenv("VARNSET_COM2");
    EXPECT_EQ(ui.texts(), (QStringList { QStringLiteral("Communication error!"), QStringLiteral("Communication error!") }));
    EXPECT_FALSE(fPortOpen());
    EXPECT_EQ(fPortSettingsText(), QStringLiteral("9600,n,8,1"));
    nBaudRateIdx = 5;
    nParityIdx = 2;
    nDataBitsIdx = 0;
    nStopBitsIdx = 1;
    EXPECT_EQ(fPortSettingsText(), QStringLiteral("19200,e,7,2"));
}

// The reason a port failed, by what Qt reported and what the system says
// about the device file and the process's groups.
TEST(PortOpenFailure, TheReasonNamesTheDeviceAndHintsAtDialoutOnlyWhereItHelps)
{
    const QString dev = QStringLiteral("/dev/ttyUSB0");
    const QStringList plainUser { QStringLiteral("alice"), QStringLiteral("users") };
    const QStringList dialoutUser { QStringLiteral("alice"), QStringLiteral("dialout") };
    const struct {
        const char* what;
        PortOpenFailure failure;
        QString text;
    } cases[] = {
        { "nothing maps to the port", { 5, QString(), 0, {}, false, false, {}, {} },
            QStringLiteral("No serial device is present for COM5") },
        { "missing", { 1, dev, QSerialPort::DeviceNotFoundError, QStringLiteral("No such file or directory"), false,
                         false, {}, {} },
            QStringLiteral("No such device: /dev/ttyUSB0") },
        { "missing, found so before the open", { 1, dev, 0, {}, false, false, {}, {} },
            QStringLiteral("No such device: /dev/ttyUSB0") },
        { "dialout device, user not in dialout",
            { 1, dev, QSerialPort::PermissionError, {}, true, false, QStringLiteral("dialout"), plainUser },
            QStringLiteral("Permission denied: /dev/ttyUSB0 (the user needs the dialout group)") },
        { "dialout device, user in dialout",
            { 1, dev, QSerialPort::PermissionError, {}, true, false, QStringLiteral("dialout"), dialoutUser },
            QStringLiteral("Permission denied: /dev/ttyUSB0") },
        { "device of another group", { 1, dev, QSerialPort::PermissionError, {}, true, false, QStringLiteral("uucp"),
                                         plainUser },
            QStringLiteral("Permission denied: /dev/ttyUSB0") },
        { "device behind a folder that may not be searched",
            { 1, dev, QSerialPort::PermissionError, {}, true, false, {}, plainUser },
            QStringLiteral("Permission denied: /dev/ttyUSB0") },
        { "allowed but locked by another program",
            { 1, dev, QSerialPort::PermissionError, {}, true, true, QStringLiteral("dialout"), dialoutUser },
            QStringLiteral("Permission denied: /dev/ttyUSB0 is in use by another program") },
        { "not a serial device", { 1, dev, QSerialPort::UnknownError, QStringLiteral("Inappropriate ioctl for device"),
                                     true, true, QStringLiteral("root"), plainUser },
            QStringLiteral("/dev/ttyUSB0 cannot be opened: Inappropriate ioctl for device") },
        { "no word from Qt", { 1, dev, 0, {}, true, true, {}, {} }, QStringLiteral("/dev/ttyUSB0 cannot be opened") },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fPortOpenFailureText(c.failure), c.text) << c.what;
}

namespace {

// Opens COM3 on `device` in a process of its own, as the user nobody when
// the tests run as root (root may open any file), and returns the status
// text the failed open left. The process makes its own device of the
// test's; the text names the one given here.
QString openAsAUserWouldAndGetTheReason(const QString& device)
{
    const testsupport::ChildOutcome child = testsupport::runInChild([&] {
        if (!testsupport::becomeUserNobody())
            return QByteArray("<not the user nobody>");
        qputenv("VARNSET_COM3", device.toLocal8Bit());
        nComPortNo = 3;
        const int code = fCommOpen();
        if (code != 1)
            return "<the open gave " + QByteArray::number(code) + '>';
        return StatusBar1().text(kPanelProgress).replace(device, QStringLiteral("<device>")).toUtf8();
    }, 5000);
    if (!child.ranToItsEnd())
        return QStringLiteral("<the process %1>").arg(QString::fromUtf8(child.describe()));
    return QString::fromUtf8(child.output).replace(QStringLiteral("<device>"), device);
}

} // namespace

TEST(LinkOpen, APortWithoutPermissionSaysWhyInTheStatusBar)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    const auto device = [&dir](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    };

    const QString locked = device("locked");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (geteuid() != 0)
        QFile::setPermissions(locked, {});
    EXPECT_EQ(openAsAUserWouldAndGetTheReason(locked), QStringLiteral("Permission denied: ") + locked);

    // Only the owner may give a file to another group.
    if (geteuid() != 0)
        return;
    const QString serial = device("serial");
    const group* dialout = getgrnam("dialout");
    ASSERT_NE(dialout, nullptr);
    ASSERT_EQ(chown(serial.toLocal8Bit().constData(), 0, dialout->gr_gid), 0);
    QFile::setPermissions(serial, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup);
    EXPECT_EQ(openAsAUserWouldAndGetTheReason(serial),
        QStringLiteral("Permission denied: %1 (the user needs the dialout group)").arg(serial));
}

// A raw pseudo-terminal on COM4 whose other end the test writes itself.
struct RawLine {
    RawLine()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master, 0);
        EXPECT_EQ(grantpt(master), 0);
        EXPECT_EQ(unlockpt(master), 0);
        qputenv("VARNSET_COM4", ptsname(master));
        nComPortNo = 4;
    }
    ~RawLine()
    {
        fCommClose();
        ::close(master);
        qunsetenv("VARNSET_COM4");
    }
    void send(const QByteArray& bytes) const { ASSERT_EQ(::write(master, bytes.constData(), bytes.size()), bytes.size()); }
    int master = -1;
};

TEST(LinkReply, AFrameLongerThanTheLargestReplyIsAnError)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    RawLine line;
    ASSERT_EQ(fCommOpen(), 0);
    // A frame that never ends: only what follows its colon counts, and that
    // is bounded.
    const QByteArray junk = ":" + QByteArray(kMaxReplyChars + 200, '0');
    QTimer::singleShot(20, [&] { line.send(junk); });
    bSilentErrors = true;
    QString reply;
    EXPECT_EQ(fReadRegisters(1, 0x400, 1, reply, 0), 12);
    EXPECT_LE(reply.size(), kMaxReplyChars + 1);
}

TEST(LinkReply, NoiseBeforeTheReplyDoesNotLoseIt)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port;
    nTimeOutMs = 1000;
    ASSERT_EQ(fCommOpen(), 0);
    bSilentErrors = true;
    QByteArray binary;
    for (int i = 0; i < 2000; ++i) {
        const char c = static_cast<char>(i * 7 + 3);
        binary.append(c == '\n' || c == ':' ? '.' : c);
    }
    QByteArray withColons(2000, 'x');
    for (int i = 0; i < withColons.size(); i += 300)
        withColons[i] = ':';
    const struct {
        const char* what;
        QByteArray noise;
    } cases[] = {
        { "2000 characters without a line end", QByteArray(2000, '#') },
        { "2000 bytes of every value but colon and line end", binary },
        { "broken frames that never end", withColons },
    };
    for (const auto& c : cases) {
        port.sim.injectFault({ .kind = FaultKind::GarbageBefore, .garbage = c.noise.toStdString() });
        QString reply;
        EXPECT_EQ(fReadRegisters(1, kRegType, 1, reply, 0), 0) << c.what;
        EXPECT_EQ(fReplyHighByte(reply, 0), kTypeCounterSeries) << c.what;
    }
}

// A slave that answers every request, but only after 1.2 time-outs: the
// polls of the monitor read three registers in turn, and none may take the
// late reply of the one before as its own.
TEST(LinkLateReplies, NoReadTakesTheValueOfAnEarlierOne)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port;
    nTimeOutMs = 150;
    const int addresses[] = { kRegCheck0, kRegCheck1, kRegType };
    port.sim.setByte(1, kRegCheck0, 0x11);
    port.sim.setByte(1, kRegCheck1, 0x22);
    port.sim.setByte(1, kRegType, 0x33);
    const auto valueAt = [](int address) { return address == kRegCheck0 ? 0x11 : address == kRegCheck1 ? 0x22 : 0x33; };
    for (bool silent : { true, false }) {
        port.sim.injectFault({ .kind = FaultKind::LateReply, .delayMs = nTimeOutMs * 12 / 10, .count = -1 });
        int wrong = 0;
        for (int round = 0; round < 2; ++round)
            for (int address : addresses) {
                if (!fPortOpen()) {
                    ASSERT_EQ(fCommOpen(), 0);
                }
                bSilentErrors = silent;
                QString reply;
                if (fReadRegisters(1, address, 1, reply, 0) == 0 && fReplyLowByte(reply, 0) != valueAt(address))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << (silent ? "silent" : "with messages");
        // Once the slave answers in time again, every read is right.
        port.sim.clearFaults();
        for (int address : addresses) {
            if (!fPortOpen()) {
                ASSERT_EQ(fCommOpen(), 0);
            }
            bSilentErrors = true;
            QString reply;
            EXPECT_EQ(fReadRegisters(1, address, 1, reply, 0), 0);
            EXPECT_EQ(fReplyLowByte(reply, 0), valueAt(address));
        }
    }
}

TEST(LinkLateReplies, OnlyTheSameStationWaitsOutTheRecovery)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port;
    nTimeOutMs = 400;
    ASSERT_EQ(fCommOpen(), 0);
    bSilentErrors = true;
    QString reply;
    // Station 1 keeps silent once; station 2 does not exist. The station
    // search asks the next id at once ...
    port.sim.injectFault({ FaultKind::Silence });
    EXPECT_EQ(fReadRegisters(1, kRegType, 1, reply, 0), 3);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point secondAsked = Clock::now();
    EXPECT_EQ(fReadRegisters(2, kRegType, 1, reply, 0), 3);
    const Clock::time_point secondEnded = Clock::now();
    // ... while the same station is asked again only after a time-out more.
    EXPECT_EQ(fReadRegisters(2, kRegType, 1, reply, 0), 3);
    const auto ex = port.sim.exchanges();
    ASSERT_EQ(ex.size(), 3u);
    // Measured from the program's side, so that a simulator slow to take a
    // request on a loaded machine moves no bound. The link's arithmetic: a
    // read without recovery lasts its time-out and a little; one behind a
    // recovery goes out no sooner than the time-out of the failed read plus
    // the recovery's time-out (a millisecond of tick rounding each). The
    // bounds lie half a time-out either side of what tells the two apart.
    using std::chrono::milliseconds;
    const auto ms = [](Clock::duration d) { return std::chrono::duration_cast<milliseconds>(d); };
    EXPECT_LT(ms(secondEnded - secondAsked), milliseconds(nTimeOutMs * 3 / 2)) << "no recovery for another station";
    EXPECT_GE(ms(ex[2].requestAt - secondAsked), milliseconds(2 * nTimeOutMs - 2)) << "the recovery waited out";
}

// A line that sends every request back (RS-485 adapter): a write's reply
// is its request again, so on such a line the echo alone confirms nothing.
TEST(LinkEcho, OnAnEchoingLineAWriteNeedsTheInstrumentsReply)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port(varnsim::Family::J4, 1, varnsim::Options { .echo = true });
    nTimeOutMs = 200;
    ASSERT_EQ(fCommOpen(), 0);

    // An answering instrument: reads and writes pass.
    QString reply;
    ASSERT_EQ(fReadRegisters(1, kRegCheck0, 3, reply, 0), 0);
    EXPECT_EQ(fReplyHighByte(reply, 2), kTypeCounterSeries);
    for (int value : { 0x1234, 0x0042 }) {
        EXPECT_EQ(fWriteRegister(1, 0x4D2, value, 0), 0);
        EXPECT_EQ(port.sim.reg(1, 0x4D2), value);
        ASSERT_EQ(fReadRegisters(1, 0x4D2, 1, reply, 0), 0);
        EXPECT_EQ(fReplyRegister(reply, 0), value);
    }
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(port.sim.overlappingRequests(), 0);

    // A silent instrument: the identity read sees only its echo, and the
    // write that follows fails with the time-out code.
    port.sim.injectFault({ .kind = FaultKind::Silence, .count = -1 });
    bSilentErrors = true;
    EXPECT_EQ(fReadRegisters(1, kRegCheck0, 3, reply, 0), 3);
    bSilentErrors = false;
    EXPECT_EQ(fWriteRegister(1, 0x4D2, 0x0777, 0), 3);
    EXPECT_EQ(ui.texts(), QStringList { QStringLiteral("Time out !") });
    EXPECT_EQ(port.sim.reg(1, 0x4D2), 0x0042);
}

TEST(LinkDelay, PausesTwiceItsArgumentServingEvents)
{
    platform::FastClock fast;
    platform::setClock(&fast);
    fDelay(4000);
    EXPECT_EQ(fast.servedPauseMs(), 8000);
    fDelay(0);
    EXPECT_EQ(fast.servedPauseMs(), 8000);
    platform::setClock(nullptr);

    // Real time, briefly: the pause is on the steady clock and timers run.
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    fDelay(50);
    EXPECT_GE(t.elapsed(), 100);
    EXPECT_TRUE(fired);
}

TEST(LinkTimeOut, ASilentInstrumentTimesOutAfterTheRealTimeOut)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port;
    nTimeOutMs = 200;
    ASSERT_EQ(fCommOpen(), 0);
    port.sim.injectFault({ FaultKind::Silence });
    bSilentErrors = true;
    QElapsedTimer t;
    t.start();
    QString reply;
    EXPECT_EQ(fReadRegisters(1, 0x404, 1, reply, 0), 3);
    EXPECT_GE(t.elapsed(), 200);
    EXPECT_LT(t.elapsed(), 1500);
}

TEST(LinkLineTime, TheEarliestReplyIsTheRequestAndAnExceptionReplyOnTheLine)
{
    const struct {
        LineFormat format;
        int chars;
        std::int64_t ns;
    } cases[] = {
        { { 9600, 8, false, 1 }, 1, 1'041'666 },   // start, 8 data, stop: 10 bits
        { { 9600, 7, true, 1 }, 3, 3'125'000 },    // 7E1 is ten bits too
        { { 9600, 8, true, 2 }, 1, 1'250'000 },    // 8E2: twelve
        { { 1200, 7, false, 2 }, 6, 50'000'000 },  // 7N2: ten
        { { 57600, 8, false, 1 }, 28, 4'861'111 }, // rounded down
        { { 9600, 8, false, 1 }, 0, 0 },
        { { 0, 8, false, 1 }, 5, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fLineTimeNs(c.chars, c.format), c.ns) << c.format.baud << " baud, " << c.chars << " chars";
    // A request of 17 characters and an exception reply of 11 at 9600 8N1.
    EXPECT_EQ(fEarliestReplyNs(17, { 9600, 8, false, 1 }), 29'166'666);

    // Whole milliseconds rounded down, nothing below what a timer keeps.
    EXPECT_EQ(fSleepMsBeforeReply(29'166'666), 29);
    EXPECT_EQ(fSleepMsBeforeReply(2'000'000), 2);
    EXPECT_EQ(fSleepMsBeforeReply(1'999'999), 0);
    EXPECT_EQ(fSleepMsBeforeReply(0), 0);
    EXPECT_EQ(fSleepMsBeforeReply(-5'000'000), 0);

    testsupport::CleanState clean;
    nBaudRateIdx = 1;
    nParityIdx = 2;
    nDataBitsIdx = 0;
    nStopBitsIdx = 1;
    EXPECT_EQ(fSettingsLineFormat(), (LineFormat { 2400, 7, true, 2 }));
}

// A line paced at a slow rate: the wait sleeps through the line time of
// each exchange, and neither the replies nor Stop suffer for it.
TEST(LinkLinePace, OnAPacedLineRepliesAreRightAndClosingThePortStillEndsTheWait)
{
    for (bool echo : { false, true }) {
        testsupport::CleanState clean;
        ScriptedUi ui;
        SimPort port(varnsim::Family::J4, 1, varnsim::Options { .baud = 1200, .pace = true, .echo = echo });
        nBaudRateIdx = 0;
        nTimeOutMs = 1000;
        ASSERT_EQ(fCommOpen(), 0);
        port.sim.setByte(1, 0x500, 0x5A);
        for (int round = 0; round < 2; ++round) {
            QString reply;
            ASSERT_EQ(fReadRegisters(1, 0x500, 1, reply, 0), 0) << "echo " << echo;
            EXPECT_EQ(fReplyLowByte(reply, 0), 0x5A);
            EXPECT_EQ(fWriteRegister(1, 0x4D2, 0x100 + round, 0), 0);
            EXPECT_EQ(port.sim.reg(1, 0x4D2), 0x100 + round);
        }
        EXPECT_TRUE(ui.messages().isEmpty());

        // Stop long before the line could have brought any reply (233 ms
        // for the request and the shortest reply).
        port.sim.injectFault({ FaultKind::Silence });
        bSilentErrors = true;
        QTimer::singleShot(20, [] { fCancelExchange(); });
        QElapsedTimer t;
        t.start();
        QString reply;
        EXPECT_EQ(fReadRegisters(1, kRegType, 1, reply, 0), 12);
        EXPECT_LT(t.elapsed(), 200);
        EXPECT_FALSE(fPortOpen());
    }
}

// Replies that are not what the sleep through the line expects: each is
// still judged as on a line the wait does not sleep on.
TEST(LinkLinePace, OnAPacedLineOddRepliesAreJudgedAsEverywhere)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port(varnsim::Family::J4, 1, varnsim::Options { .baud = 2400, .pace = true });
    nBaudRateIdx = 1;
    nTimeOutMs = 400;
    bSilentErrors = true;
    ASSERT_EQ(fCommOpen(), 0);
    const struct {
        FaultKind kind;
        int code;
    } cases[] = {
        { FaultKind::Exception02, 29 },   // whole at the first look
        { FaultKind::GarbageBefore, 0 },  // the header comes later than it could
        { FaultKind::SplitReply, 0 },     // the rest comes well after its line time
        { FaultKind::LocalEcho, 0 },      // the request comes back first
        { FaultKind::OtherStation, 3 },
        { FaultKind::BadLrc, 12 },
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 2; ++i) { // the line is known to keep its pace
            QString reply;
            ASSERT_EQ(fReadRegisters(1, kRegType, 1, reply, 0), 0);
        }
        port.sim.injectFault({ c.kind });
        QString reply;
        EXPECT_EQ(fReadRegisters(1, kRegType, 1, reply, 0), c.code) << varnsim::faultKindName(c.kind);
        if (c.code == 0) {
            EXPECT_EQ(fReplyHighByte(reply, 0), kTypeCounterSeries) << varnsim::faultKindName(c.kind);
        }
    }
    EXPECT_TRUE(fPortOpen());
}

// A pseudo-terminal may deliver much faster than the rate the port was
// opened with; there the wait must not sleep through the rate's line time,
// nor go on doing so once a line it knew as slow has become fast.
TEST(LinkLinePace, ALineFasterThanItsBaudRateIsNotSleptOn)
{
    testsupport::CleanState clean;
    ScriptedUi ui;
    SimPort port(varnsim::Family::J4, 1, varnsim::Options { .baud = 4800, .pace = true });
    nBaudRateIdx = 0; // 1200: a read's request and shortest reply take 233 ms
    nTimeOutMs = 1000;
    ASSERT_EQ(fCommOpen(), 0);
    bSilentErrors = true;
    const auto reads = [](int n) {
        QString reply;
        int failed = 0;
        for (int i = 0; i < n; ++i)
            failed += fReadRegisters(1, kRegType, 1, reply, 0) != 0;
        return failed;
    };
    QElapsedTimer t;
    t.start();
    // On a line at 4800 baud opened at 1200 a read takes 67 ms.
    EXPECT_EQ(reads(6), 0);
    EXPECT_LT(t.elapsed(), 6 * 150);

    // Opened at its own rate the line is slept on (58 ms of the 67 a read
    // takes), until it stops keeping its pace.
    fCommClose();
    nBaudRateIdx = 2;
    ASSERT_EQ(fCommOpen(), 0);
    EXPECT_EQ(reads(3), 0);
    port.sim.setPacing(false);
    t.start();
    EXPECT_EQ(reads(20), 0);
    EXPECT_LT(t.elapsed(), 20 * 58 / 2);
}
