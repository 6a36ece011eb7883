/*
 * Turns a serial port that failed to open into one status text. fDescribePortOpenFailure gathers
 * facts about the device: whether stat finds it, whether this process may read and write it, the
 * group that owns it and the process's own groups. It stores them in a PortOpenFailure.
 * fPortOpenFailureText then picks a message, trying a missing device first, then a permission
 * refusal, then Qt's error text.
 */
#include "link/port_failure.h"

#include <QSerialPort>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace varn {

namespace {

QString groupName(gid_t gid)
{
    const group* g = ::getgrgid(gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
}

QStringList processGroups()
{
    // The effective group comes first, then each supplementary group by name, skipping duplicates.
    QStringList names { groupName(::getegid()) };
    // A first call with 0 only asks for the count; if the second call returns a different number,
    // only the effective group is kept.
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> gids(static_cast<std::size_t>(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, gids.data()) == n)
        for (const gid_t gid : gids)
            if (!names.contains(groupName(gid)))
                names << groupName(gid);
    return names;
}

} // namespace

QString fPortOpenFailureText(const PortOpenFailure& f)
{
    if (f.device.isEmpty())
        return QStringLiteral("No serial device is present for COM%1").arg(f.comPort);
    if (!f.exists || f.qtError == QSerialPort::DeviceNotFoundError)
        return QStringLiteral("No such device: %1").arg(f.device);
    if (f.qtError == QSerialPort::PermissionError) {
        // Refused although the file's permissions let this process in: the
        // lock or the exclusive open of another program.
        if (f.accessible)
            return QStringLiteral("Permission denied: %1 is in use by another program").arg(f.device);
        // The dialout hint appears only when dialout owns the device and is missing from the
        // process's groups.
        if (f.deviceGroup == QLatin1String("dialout") && !f.userGroups.contains(QLatin1String("dialout")))
            return QStringLiteral("Permission denied: %1 (the user needs the dialout group)").arg(f.device);
        return QStringLiteral("Permission denied: %1").arg(f.device);
    }
    if (f.qtErrorText.isEmpty())
        return QStringLiteral("%1 cannot be opened").arg(f.device);
    return QStringLiteral("%1 cannot be opened: %2").arg(f.device, f.qtErrorText);
}

PortOpenFailure fDescribePortOpenFailure(int comPort, const QString& device, int qtError, const QString& qtErrorText)
{
    PortOpenFailure f;
    f.comPort = comPort;
    f.device = device;
    f.qtError = qtError;
    f.qtErrorText = qtErrorText;
    if (device.isEmpty())
        return f;
    const QByteArray path = device.toLocal8Bit();
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // A folder on the way that may not be searched hides the device
        // without its being missing.
        f.exists = errno != ENOENT && errno != ENOTDIR;
        return f;
    }
    // AT_EACCESS tests with the effective ids, the ones an open of the device uses.
    f.accessible = ::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0;
    f.deviceGroup = groupName(st.st_gid);
    f.userGroups = processGroups();
    return f;
}

} // namespace varn
