#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <signal.h>

namespace platform {
namespace {
QString g_programFolder;
} // namespace

QString programFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    const QByteArray env = qgetenv("VARNSET_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& dir) { g_programFolder = dir; }

QString writableFolder(const QString& name)
{
    const QString home = programFolder();
    const QFileInfo info(home);
    if (info.isDir() && info.isWritable())
        return joinPath(home, name);
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return joinPath(joinPath(data, QStringLiteral("varnset")), name);
}

QString joinPath(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    if (folder.isEmpty())
        return rel;
    return QDir::cleanPath(folder + QLatin1Char('/') + rel);
}

void ignoreFileSizeSignal()
{
    // A handler that does nothing rather than SIG_IGN: the write fails all
    // the same, and a program started from here (the help's browser) gets
    // the default back, as exec() resets caught signals but not ignored ones.
    struct sigaction action {};
    action.sa_handler = [](int) {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace platform
