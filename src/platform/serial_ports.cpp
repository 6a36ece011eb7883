/*
 * COM numbers map to device paths: an environment override first, else a position in a list of the
 * device folder's serial nodes, USB ones ahead of ttyS ones, each group sorted in natural order.
 * The folder can be swapped for tests.
 */
#include "platform/serial_ports.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>

namespace platform {
namespace {

QString g_deviceDir = QStringLiteral("/dev");

// Name order with runs of digits compared as numbers: ttyS2 < ttyS10.
bool naturalLess(const QString& a, const QString& b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // With equal prefixes the name with less left sorts first, so ttyS1 precedes ttyS1a; ttyS01
    // and ttyS1 compare equal.
    return (a.size() - i) < (b.size() - j);
}

QStringList devicesMatching(const QDir& dir, const QStringList& patterns)
{
    // Device nodes are not regular files, so QDir::System is needed for them to be listed at all.
    QStringList names = dir.entryList(patterns, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), naturalLess);
    QStringList paths;
    for (const QString& n : names)
        paths << dir.filePath(n);
    return paths;
}

} // namespace

void setDeviceDirectory(const QString& dir) { g_deviceDir = dir; }

QString deviceDirectory() { return g_deviceDir; }

QStringList systemSerialDevices()
{
    const QDir dir(g_deviceDir);
    QStringList all = devicesMatching(dir, { QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*") });
    // A second listing rather than one pattern list keeps every ttyS name after every USB one.
    all << devicesMatching(dir, { QStringLiteral("ttyS*") });
    return all;
}

QString comPortDevice(int n)
{
    if (n < kFirstComPort || n > kLastComPort)
        return {};
    const QByteArray env = qgetenv(QStringLiteral("VARNSET_COM%1").arg(n).toLatin1().constData());
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QStringList devices = systemSerialDevices();
    // COM numbers start at 1: with ttyUSB0, ttyS0 and ttyS1 present, COM2 is ttyS0 and COM4 is "".
    return n <= devices.size() ? devices.at(n - 1) : QString();
}

QString resolvedComPortDevice(int n)
{
    const QString path = comPortDevice(n);
    if (path.isEmpty())
        return {};
    // canonicalFilePath gives "" for a path that does not exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical;
}

} // namespace platform
