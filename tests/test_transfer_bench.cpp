// The transfer bench's command line, run against the simulator: what its
// upload leaves in the file --save names.
#include "varnsim/simulator.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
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
        varnsim::Simulator sim(varnsim::Options { .checkByte = succeeds ? std::nullopt : std::optional<int>(0x33) });
        sim.addInstrument(1, varnsim::Family::J4);
        QProcess bench;
        bench.setProcessChannelMode(QProcess::MergedChannels);
        bench.start(QStringLiteral(TRANSFER_BENCH_COMMAND),
            { QStringLiteral("--port"), QString::fromStdString(sim.ptyPath()), QStringLiteral("--op"),
                QStringLiteral("upload"), QStringLiteral("--save"), saved });
        ASSERT_TRUE(bench.waitForFinished(30000));
        const QByteArray output = bench.readAll();
        EXPECT_EQ(bench.exitCode(), succeeds ? 0 : 1) << output.toStdString();
        const QByteArray file = contents(saved);
        if (succeeds) {
            EXPECT_EQ(file.size(), 256);
            EXPECT_TRUE(file.startsWith("0100030A")) << file.left(8).toStdString();
        } else {
            EXPECT_EQ(file, QByteArray("an older file"));
        }
    }
}
