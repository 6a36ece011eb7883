// Help: F1 and the Help menu of each window open the help page of the
// system language in the desktop's browser, through the help seam; the
// pages lie beside the program and explain every message.
#include "base/errors.h"
#include "core/frmMDI.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "monitor/frmMonitoring.h"
#include "monitor/poll_status.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/strings.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace varn;

namespace {

// One row per help language: the language, the Windows language identifier that selects its page,
// and the page's file name.
const struct {
    platform::Language lang;
    int langId;
    const char* page;
} kLanguages[] = {
    { platform::Language::TraditionalChinese, 1028, "Help_B.html" },
    { platform::Language::SimplifiedChinese, 2052, "Help_C.html" },
    { platform::Language::English, 1033, "Help_E.html" },
};

// The fixture records each path handed to the help launcher instead of starting a browser, so
// tests can check which page would open.
class Help : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The launcher reports browserStarts as its result, so a test can make a browser fail to
        // start.
        platform::setHelpLauncher([this](const QString& path) {
            launched << path;
            return browserStarts;
        });
        // Each page is written into the fixture's home directory so that every language's page
        // exists, until a test removes one.
        for (const auto& l : kLanguages)
            writeFile(QString::fromLatin1(l.page), "<html></html>");
    }

    void TearDown() override
    {
        platform::setHelpLaunchEnabled(false);
        WindowTest::TearDown();
    }

    // F1 as the operator presses it, in the active window.
    void pressF1()
    {
        // The main window must really be active before the key is sent. The key goes to the
        // focused widget, or to the main window when nothing has focus.
        mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : mdi;
        QTest::keyClick(target, Qt::Key_F1);
    }

    // page gives the full path a page should be launched from.
    QString page(const char* name) const { return platform::joinPath(home.path(), QString::fromLatin1(name)); }

    // In each language, F1 in the active window opens that language's page
    // and nothing else.
    void expectF1OpensEachLanguagesPage()
    {
        // launched is cleared for each language, so exactly one launch per press counts as a pass.
        for (const auto& l : kLanguages) {
            platform::setLanguage(l.lang);
            launched.clear();
            pressF1();
            EXPECT_EQ(launched, QStringList { page(l.page) }) << l.page;
        }
    }

    QStringList launched;
    bool browserStarts = true;
};

} // namespace

TEST(HelpPages, OneHtmlPagePerLanguageChosenBySystemLanguageId)
{
    for (const auto& l : kLanguages)
        EXPECT_EQ(platform::fHelpPageName(l.langId), QString::fromLatin1(l.page));
    // Any other identifier, such as 1041, falls back to the English page.
    EXPECT_EQ(platform::fHelpPageName(1041), QStringLiteral("Help_E.html"));
}

TEST_F(Help, F1InTheMainWindowOpensThePageOfTheLanguage)
{
    EXPECT_TRUE(mdi->mQDHelp->isVisible());
    expectF1OpensEachLanguagesPage();
    EXPECT_TRUE(ui->messages().isEmpty());
}

TEST_F(Help, F1AndTheHelpMenuOfTheTimerCounterWindowOpenThePageOfTheLanguage)
{
    // The timer/counter editor must become the active child so that F1 goes to it rather than to
    // the main window.
    frmModeSetting_J4* w = openWindow(1034, 0);
    ASSERT_EQ(mdi->activeChild(), w);
    EXPECT_TRUE(w->mQDHelp->isVisible());
    EXPECT_EQ(w->mQDHelp->text(), QStringLiteral("VARN SET Help"));
    for (const auto& l : kLanguages) {
        platform::setLanguage(l.lang);
        launched.clear();
        pressF1();
        EXPECT_EQ(launched, QStringList { page(l.page) }) << "F1, " << l.page;
        // The Help menu entry adds a second launch of the same page after the one from F1.
        w->mQDHelp->trigger();
        EXPECT_EQ(launched.size(), 2) << "the Help menu, " << l.page;
        EXPECT_EQ(launched.value(1), page(l.page));
    }
    EXPECT_TRUE(ui->messages().isEmpty());
    // Opening help must not mark the settings as changed.
    EXPECT_FALSE(frmMDI::bChange);
}

TEST_F(Help, F1InTheMonitorWindowOpensThePageOfTheLanguage)
{
    fRegisterMonitorWindow();
    // The monitor window is registered and then opened through the MonitorStart button. It is
    // unloaded and its deletes flushed at the end so that no instance is left for later tests.
    openUnchanged(778, 3);
    mdi->button(QStringLiteral("MonitorStart"))->trigger();
    frmMonitoring* m = frmMonitoring::instance();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(mdi->activeChild(), m);
    expectF1OpensEachLanguagesPage();
    EXPECT_TRUE(ui->messages().isEmpty());
    m->unload();
    testsupport::flushDeletes();
}

TEST_F(Help, WithoutABrowserOrAPageAMessageSaysSo)
{
    // With a launcher that fails, the help action must show one exclamation message, titled with
    // the help caption, that names the English page's path.
    browserStarts = false;
    mdi->mQDHelp->trigger();
    ASSERT_EQ(ui->messages().size(), 1);
    const testsupport::ShownMessage m = ui->messages().first();
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("No web browser could be started"))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(page("Help_E.html"))) << m.text.toStdString();
    EXPECT_EQ(m.title, QStringLiteral("VARN SET Help"));
    EXPECT_EQ(m.icon, platform::MsgIcon::Exclamation);

    ui->clear();
    launched.clear();
    browserStarts = true;
    // With the Simplified Chinese page removed, nothing is launched, and the message is in that
    // language.
    QFile::remove(page("Help_C.html"));
    platform::setLanguage(platform::Language::SimplifiedChinese);
    mdi->mQDHelp->trigger();
    EXPECT_TRUE(launched.isEmpty()) << "nothing to hand to a browser";
    ASSERT_EQ(ui->messages().size(), 1);
    EXPECT_TRUE(ui->messages().first().text.startsWith(QStringLiteral("找不到帮助页面")))
        << ui->messages().first().text.toStdString();
}

// The pages the build puts beside the program: each explains every error
// message and the monitor's status texts in its own language and tells how
// COM ports map on Linux.
TEST(HelpPages, ThePagesBesideTheProgramExplainEveryMessage)
{
    // These pages are the ones beside the test executable, not the fixture's. Each page must name
    // every error text, the listed resource strings and the monitor's status texts in its own
    // language.
    for (const auto& l : kLanguages) {
        const QString path = platform::joinPath(QCoreApplication::applicationDirPath(), QString::fromLatin1(l.page));
        QString text = QString::fromUtf8(testsupport::readAll(path));
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        // "&amp;" is decoded last, so that a literal "&amp;lt;" becomes "&lt;" rather than "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&#x27;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        platform::setLanguage(l.lang);
        // Error texts are trimmed, since some, such as code 4's, end in a space.
        for (int code = 0; code <= 33; ++code) {
            const QString message = fErrMessage(code).text.trimmed();
            EXPECT_TRUE(text.contains(message)) << l.page << ": code " << code << " " << message.toStdString();
        }
        for (int id : { 103, 146, 147, 148, 149, 151, 152, 153 })
            EXPECT_TRUE(text.contains(platform::LoadResString(id))) << l.page << ": string " << id;
        // The monitor's own status texts, as the status bar shows them.
        for (const QString& status : { fNoAnswerText(kErrTimeOut, l.lang), fNoAnswerText(kErrCommError, l.lang),
                 fNotThisInstrumentText(l.lang) })
            EXPECT_TRUE(text.contains(status)) << l.page << ": " << status.toStdString();
        // Each page must mention the COM port settings for Linux and link to the other two pages.
        // Its own file name is exempt.
        for (const char* word : { "VARNSET_COM", "/dev/ttyUSB", "dialout", "Help_B.html", "Help_C.html", "Help_E.html" })
            EXPECT_TRUE(text.contains(QLatin1String(word)) || QLatin1String(word) == QLatin1String(l.page))
                << l.page << ": " << word;
    }
    // English is restored so that later tests are not affected by the last language in the loop.
    platform::setLanguage(platform::Language::English);
}
