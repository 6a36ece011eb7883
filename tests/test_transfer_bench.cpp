// The benches' command lines, run against the simulator: what the transfer
// bench's upload leaves in the file --save names, and what the benches send
// the instrument after their own run (the floor).
#include "support/sim_port.h"
#include "varnsim/simulator.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A J4 at station 1 known by a name of its own, never by the
// pseudo-terminal's number, which another simulator may get next.
struct Instrument {
    explicit Instrument(varnsim::Options opts = {})
        : named(std::move(opts))
    {
        sim.addInstrument(1, varnsim::Family::J4);
    }
    testsupport::NamedSimulator named;
    varnsim::Simulator& sim = named.sim;
    const QString port = QString::fromLocal8Bit(named.port());
};

struct BenchRun {
    int exitCode = -1;
    QByteArray output;
};

BenchRun runBench(const char* command, const QString& port, QStringList args)
{
    QProcess bench;
    bench.setProcessChannelMode(QProcess::MergedChannels);
    args.prepend(port);
    args.prepend(QStringLiteral("--port"));
    bench.start(QString::fromUtf8(command), args);
    EXPECT_TRUE(bench.waitForFinished(60000)) << command;
    return { bench.exitCode(), bench.readAll() };
}

// The number after "name=" in the output; -1 when there is none.
int figure(const QByteArray& output, const char* name)
{
    const auto m = QRegularExpression(QStringLiteral("\\b%1=(\\d+)").arg(QLatin1String(name)))
                       .match(QString::fromUtf8(output));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool hasFloorLines(const QByteArray& output)
{
    return QString::fromUtf8(output).contains(QRegularExpression(QStringLiteral("^floor"),
        QRegularExpression::MultilineOption));
}

int countFunction(const std::vector<varnsim::Exchange>& exchanges, int function)
{
    return static_cast<int>(std::count_if(
        exchanges.begin(), exchanges.end(), [function](const varnsim::Exchange& e) { return e.function == function; }));
}

} // namespace

// A failed upload has no record to save: the file stays as it was. A
// successful one writes the record, a whole settings file.
TEST(TransferBench, AnUploadSavesItsRecordOnlyWhenItSucceeded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = dir.filePath(QStringLiteral("uploaded.kvz"));
    for (const bool succeeds : { false, true }) {
        SCOPED_TRACE(succeeds ? "succeeds" : "fails");
        {
            QFile f(saved);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("an older file");
        }
        // A wrong identity byte fails the upload at its first read.
        Instrument device(varnsim::Options { .checkByte = succeeds ? std::nullopt : std::optional<int>(0x33) });
        const BenchRun run = runBench(TRANSFER_BENCH_COMMAND, device.port,
            { QStringLiteral("--op"), QStringLiteral("upload"), QStringLiteral("--save"), saved });
        EXPECT_EQ(run.exitCode, succeeds ? 0 : 1) << run.output.toStdString();
        const QByteArray file = contents(saved);
        if (succeeds) {
            EXPECT_EQ(file.size(), 256);
            EXPECT_TRUE(file.startsWith("0100030A")) << file.left(8).toStdString();
        } else {
            EXPECT_EQ(file, QByteArray("an older file"));
        }
    }
}

// After its own download the bench sends nothing unless --floor asks for the
// floor; the floor sends the reads again, but a write (function 06) or the
// save command (0xDD) would store the settings in the instrument a second
// time, so those go again only with --floor-writes.
TEST(TransferBench, ADownloadsWritesAndSaveCommandGoAgainOnlyWhenAskedInSoManyWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("j4.kvz"));
    {
        Instrument source;
        const BenchRun upload = runBench(TRANSFER_BENCH_COMMAND, source.port,
            { QStringLiteral("--op"), QStringLiteral("upload"), QStringLiteral("--save"), file });
        ASSERT_EQ(upload.exitCode, 0) << upload.output.toStdString();
    }
    enum class Again { Nothing, Reads, Everything };
    const struct {
        QStringList options;
        Again again;
        int timesWritten; // each register, and the save command
    } cases[] = {
        { {}, Again::Nothing, 1 },
        { { QStringLiteral("--floor") }, Again::Reads, 1 },
        { { QStringLiteral("--floor"), QStringLiteral("--floor-writes") }, Again::Everything, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        Instrument device;
        const BenchRun run = runBench(TRANSFER_BENCH_COMMAND, device.port,
            QStringList { QStringLiteral("--op"), QStringLiteral("download:") + file, QStringLiteral("--pause-scale"),
                QStringLiteral("0.01") }
                + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        const int exchanges = figure(run.output, "exchanges");
        ASSERT_GT(exchanges, 0) << run.output.toStdString();

        const std::vector<varnsim::Exchange> seen = device.sim.exchanges();
        ASSERT_GE(seen.size(), static_cast<std::size_t>(exchanges));
        const int reads = countFunction({ seen.begin(), seen.begin() + exchanges }, 0x03);
        const int expected = c.again == Again::Nothing ? exchanges
            : c.again == Again::Reads                  ? exchanges + reads
                                                       : 2 * exchanges;
        EXPECT_EQ(device.sim.requestCount(), static_cast<std::uint64_t>(expected));
        EXPECT_EQ(hasFloorLines(run.output), c.again != Again::Nothing) << run.output.toStdString();

        std::map<int, int> writesOf;
        for (const auto& [address, value] : varnsim::writesOf(seen))
            ++writesOf[address];
        ASSERT_FALSE(writesOf.empty());
        for (const auto& [address, times] : writesOf)
            EXPECT_EQ(times, c.timesWritten) << "register 0x" << std::hex << address;
        EXPECT_EQ(countFunction(seen, 0xDD), c.timesWritten);
        if (c.again == Again::Reads) {
            EXPECT_TRUE(run.output.contains(QByteArray("floor left out ") + QByteArray::number(exchanges - reads)
                + " of " + QByteArray::number(exchanges) + " frames: "))
                << run.output.toStdString();
        }
    }
}

// A monitor run ends with its own polls: the floor, which on a fast line
// takes far longer than the run, comes only with --floor. The monitor
// reads the instrument's identity once at its start, so that read shows
// how often the run's frames reached the instrument.
TEST(MonitorBench, SendsNothingAfterItsRunUnlessAskedForTheFloor)
{
    const struct {
        QStringList options;
        int startReads;
    } cases[] = {
        { {}, 1 },
        { { QStringLiteral("--floor") }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        // A paced line at the fastest rate keeps the floor as short as the run.
        Instrument device(varnsim::Options { .baud = 57600, .pace = true });
        const BenchRun run = runBench(MONITOR_BENCH_COMMAND, device.port,
            QStringList { QStringLiteral("--baud"), QStringLiteral("57600"), QStringLiteral("--seconds"),
                QStringLiteral("1") }
                + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_GT(figure(run.output, "polls"), 0) << run.output.toStdString();
        EXPECT_EQ(hasFloorLines(run.output), c.startReads > 1) << run.output.toStdString();
        const std::vector<varnsim::Exchange> seen = device.sim.exchanges();
        ASSERT_FALSE(seen.empty());
        const std::string first = seen.front().request;
        const auto sameAsFirst = [&first](const varnsim::Exchange& e) { return e.request == first; };
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(), sameAsFirst), c.startReads) << first;
    }
}
