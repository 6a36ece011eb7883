/*
 * Help pages open through a replaceable launcher, by default the desktop's URL handler given a
 * local file URL; a missing page or a launcher that fails is reported in a message box in the
 * program's language, and the path of every request is kept for tests.
 */
#include "platform/help.h"

#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {

QString g_lastRequest;

bool openInBrowser(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

HelpLauncher& launcher()
{
    // A function-local static, so setHelpLauncher and setHelpLaunchEnabled replace the launcher in
    // place for every later call.
    static HelpLauncher l = openInBrowser;
    return l;
}

// The help's own messages; the string table has none for them.
struct HelpTexts {
    const char* noPage;
    const char* noBrowser;
};

const HelpTexts& textsFor(Language lang)
{
    static const HelpTexts en { "The help page cannot be found:", "No web browser could be started to show the help page:" };
    static const HelpTexts tw { "找不到說明頁面：", "無法啟動網頁瀏覽器來顯示說明頁面：" };
    static const HelpTexts cn { "找不到帮助页面：", "无法启动网页浏览器来显示帮助页面：" };
    switch (lang) {
    case Language::TraditionalChinese: return tw;
    case Language::SimplifiedChinese: return cn;
    // Neutral falls here as well.
    default: return en;
    }
}

void tell(const char* text, const QString& path)
{
    ui().message(QString::fromUtf8(text) + QLatin1Char('\n') + QDir::toNativeSeparators(path), LoadResString(153),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace

QString fHelpPageName(int langId)
{
    return langId == 1028 ? QStringLiteral("Help_B.html")
        : langId == 2052  ? QStringLiteral("Help_C.html")
                          : QStringLiteral("Help_E.html");
}

bool fShowHelp(const QString& path)
{
    // Recorded before any check, so tests see the request even when the page is missing.
    g_lastRequest = path;
    const HelpTexts& t = textsFor(language());
    if (!QFileInfo(path).isFile()) {
        tell(t.noPage, path);
        return false;
    }
    // An empty launcher counts as a failure instead of being called.
    if (!launcher() || !launcher()(path)) {
        tell(t.noBrowser, path);
        return false;
    }
    return true;
}

void fCloseHelp(const QString&) {}

QString lastHelpRequest() { return g_lastRequest; }

void clearLastHelpRequest() { g_lastRequest.clear(); }

void setHelpLauncher(HelpLauncher l) { launcher() = std::move(l); }

void setHelpLaunchEnabled(bool enabled)
{
    if (enabled)
        launcher() = openInBrowser;
    else
        launcher() = [](const QString&) { return true; };
}

} // namespace platform
