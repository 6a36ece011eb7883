// The windows in the main window at its default size, and the status bar
// of a small main window.
#include "base/errors.h"
#include "base/line_settings.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "core/frmMDI.h"
#include "monitor/frmMonitoring.h"
#include "monitor/poll_status.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "support/third_series_test.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace varn;
using namespace testsupport;

namespace {

class WindowSizes : public ThirdSeriesTest {
protected:
    void TearDown() override
    {
        if (frmMonitoring* m = frmMonitoring::instance())
            m->unload();
        flushDeletes();
        ThirdSeriesTest::TearDown();
    }

    // The main window as the program opens it.
    void mainWindowAtItsDefaultSize()
    {
        mdi->mdiArea()->disconnect(mdi);
        delete mdi;
        mdi = new frmMDI;
        mdi->show();
        ASSERT_EQ(mdi->size(), QSize(platform::twips(11880), platform::twips(8190)));
    }

    // A child window of the main window shows whole: no scroll bar, and
    // `lowest` (its download picture or Return button, the lowest and
    // rightmost control) uncut.
    static void expectWhole(platform::Form* form, QWidget* lowest, const std::string& what)
    {
        QCoreApplication::processEvents();
        auto* frame = qobject_cast<platform::FormScrollFrame*>(platform::subWindowOf(form)->widget());
        ASSERT_NE(frame, nullptr) << what;
        EXPECT_FALSE(frame->verticalScrollBar()->isVisible()) << what;
        EXPECT_FALSE(frame->horizontalScrollBar()->isVisible()) << what;
        EXPECT_EQ(lowest->visibleRegion().boundingRect(), lowest->rect()) << what;
    }

    // The monitor opened from `from` shows whole; then it goes again.
    static void expectMonitorWhole(SettingsForm* from, const std::string& what)
    {
        from->mMonitoring_Click();
        frmMonitoring* m = frmMonitoring::instance();
        ASSERT_NE(m, nullptr) << what;
        expectWhole(m, m->ImageReturn, what + " monitor");
        m->unload();
        flushDeletes();
    }
};

} // namespace

TEST_F(WindowSizes, AtTheDefaultSizeEveryWindowShowsWholeWithoutScrollBars)
{
    mainWindowAtItsDefaultSize();
    frmModeSetting_J4* w = openWindow(1034);
    for (int function = 0; function <= 8; ++function) {
        w->mFuncModeSelect_Click(function);
        expectWhole(w, w->ImageDownload, "function " + std::to_string(function));
    }
    expectMonitorWhole(w, "timer/counter");
    closeWindow();

    frmModeSetting_J8* j8 = openJ8();
    for (int n = 0; n <= 6; ++n) {
        j8->mFuncModeSelect_Click(n);
        expectWhole(j8, testsupport::widgetOf(j8, "cmdDownload_All_A"), "configuration " + std::to_string(n));
    }
    expectMonitorWhole(j8, "third series");
}

// However narrow the main window, its four status panels never draw over
// each other: a text too long for its panel is cut short there and can be
// read whole in the panel's tooltip.
TEST_F(WindowSizes, AtASmallSizeTheStatusPanelsNeverOverlap)
{
    const QString texts[5] = { {}, QStringLiteral("VARN - 3"), QStringLiteral("COM16 , 57600 , E , 7 , 2"),
        QStringLiteral("Device ID(Hex) : FF"), QStringLiteral("The settings are written completely!") };
    for (int p = 1; p <= 4; ++p)
        StatusBar1().setText(p, texts[p]);
    for (const QSize size : { QSize(420, 320), QSize(792, 546) }) {
        mdi->resize(size);
        QCoreApplication::processEvents();
        SCOPED_TRACE(size.width());
        for (int p = 1; p <= 4; ++p) {
            const QLabel* panel = mdi->statusPanel(p);
            EXPECT_GT(panel->width(), 0) << p;
            EXPECT_EQ(panel->text(), texts[p]) << p;
            EXPECT_EQ(panel->toolTip(), texts[p]) << p;
            if (p < 4) {
                EXPECT_LT(panel->geometry().right(), mdi->statusPanel(p + 1)->geometry().left()) << p;
            }
        }
        EXPECT_LT(mdi->statusPanel(4)->geometry().right(), mdi->statusBar()->width());
    }
}

// Every status text of the monitor's own shows whole in the main window's
// last status panel at the window's opening size, in each language, beside
// the longest texts the other panels hold while monitoring.
TEST_F(WindowSizes, EveryStatusTextOfTheMonitorShowsWholeAtTheOpeningSize)
{
    using platform::Language;
    mainWindowAtItsDefaultSize();
    frmModeSetting_J4* w = openWindow(1034);
    w->mMonitoring_Click();
    ASSERT_NE(frmMonitoring::instance(), nullptr);
    // The widest texts the program can put in panels 2 and 3, from every
    // line setting and every station id.
    QString widestComm, widestDevice;
    const auto keepIfWider = [&](QString& widest, int p) {
        const QString text = StatusBar1().text(p);
        const QFontMetrics metrics = mdi->statusPanel(p)->fontMetrics();
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    };
    for (nComPortNo = platform::kFirstComPort; nComPortNo <= platform::kLastComPort; ++nComPortNo)
        for (nBaudRateIdx = 0; nBaudRateIdx < std::int16_t(kBaudRates.size()); ++nBaudRateIdx)
            for (nParityIdx = 0; nParityIdx < 3; ++nParityIdx)
                for (nDataBitsIdx = 0; nDataBitsIdx < 2; ++nDataBitsIdx)
                    for (nStopBitsIdx = 0; nStopBitsIdx < 2; ++nStopBitsIdx) {
                        sCommSettingText = fBuildCommSettingText();
                        fShowCommStatus();
                        keepIfWider(widestComm, kPanelComm);
                    }
    for (nDeviceID = 1; nDeviceID <= 255; ++nDeviceID) {
        fShowCommStatus();
        keepIfWider(widestDevice, kPanelDevice);
    }
    StatusBar1().setText(kPanelComm, widestComm);
    StatusBar1().setText(kPanelDevice, widestDevice);
    auto* panel = qobject_cast<platform::StatusPanel*>(mdi->statusPanel(kPanelProgress));
    ASSERT_NE(panel, nullptr);
    // A text's width, a Chinese character taken as wide as the font is
    // high: without a Chinese font installed, Qt measures one narrower
    // than a real font draws it.
    const auto widest = [&](const QString& text) {
        QString latin;
        int chinese = 0;
        for (const QChar c : text) {
            if (c.unicode() >= 0x2E80)
                ++chinese;
            else
                latin.append(c);
        }
        return panel->fontMetrics().horizontalAdvance(latin) + chinese * panel->fontMetrics().height();
    };
    for (const Language lang : { Language::English, Language::TraditionalChinese, Language::SimplifiedChinese }) {
        for (const QString& text : fPollStatusTexts(lang)) {
            StatusBar1().setText(kPanelProgress, text);
            QCoreApplication::processEvents();
            EXPECT_LE(widest(text), panel->textRoom()) << text.toStdString();
        }
    }
    StatusBar1().setText(kPanelProgress, QString());
}
