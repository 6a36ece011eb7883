#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace platform
