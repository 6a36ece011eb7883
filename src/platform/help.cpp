#include "platform/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {
QString g_lastRequest;
bool g_launch = true;
} // namespace

void fShowHelp(const QString& path)
{
    g_lastRequest = path;
    if (!g_launch || !QFileInfo::exists(path))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void fCloseHelp(const QString&) {}

QString lastHelpRequest() { return g_lastRequest; }
void setHelpLaunchEnabled(bool enabled) { g_launch = enabled; }

} // namespace platform
