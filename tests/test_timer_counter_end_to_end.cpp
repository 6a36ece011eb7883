// A new user's round trip through the real main window: New, a few edits
// made with the mouse and the keyboard, Save As, Close, Open the file
// again; the window shows what was saved.
#include "core/frmMDI.h"
#include "core/frmMacTypeSel.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/window_test.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::readAll;
using testsupport::WindowDriver;

namespace {

// What the window shows of the settings of the current function's set
// (the other set is not saved): every list's entry, every digit row's
// captions and its separator, the function ticks, key protection.
std::map<QString, QString> shownSettings(const WindowDriver& win)
{
    std::map<QString, QString> out;
    QWidget* pane = win.widget(nFuncMode > 2 ? "picMode_J4" : "picMode_J2");
    for (platform::ListBox* l : pane->findChildren<platform::ListBox*>())
        out[l->objectName()] = l->currentText();
    // The digit row is a plain widget class, so it is told apart by type.
    for (QWidget* c : pane->findChildren<QWidget*>())
        if (auto* d = dynamic_cast<DigitLabelEditor*>(c))
            out[d->objectName()] = d->value() + QLatin1Char(' ') + d->caption(DigitLabelEditor::kSeparator);
    for (int i = 0; i < 9; ++i)
        out[QStringLiteral("function %1").arg(i)]
            = win.menuItem(QStringLiteral("mFuncModeSelect_%1").arg(i))->isChecked() ? QStringLiteral("ticked")
                                                                                     : QString();
    out[QStringLiteral("key protection")]
        = win.menuItem("mKP")->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return out;
}

// Picks a list entry as the operator does with the keyboard.
void pickDown(const WindowDriver& win, const char* list, int steps)
{
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(win.list(list), Qt::Key_Down);
}

class TimerCounterEndToEnd : public testsupport::WindowTest {
protected:
    // New -> edits -> Save As -> Close -> Open; what the window showed when
    // saved must show again after Open, and saving it again gives the same
    // file.
    void roundTrip(const QString& fileName, const std::function<void(const WindowDriver&)>& edit)
    {
        ui->onModal([](QDialog& d) {
            auto* dlg = qobject_cast<frmMacTypeSel*>(&d);
            EXPECT_NE(dlg, nullptr);
            dlg->OKButton->click();
            return d.result();
        });
        ASSERT_TRUE(WindowDriver(mdi).press(ToolKey::New));
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(mdi->activeChild(), w);

        const WindowDriver win(w);
        edit(win);
        ASSERT_TRUE(frmMDI::bChange);
        const auto before = shownSettings(win);

        const QString path = sample(fileName);
        ui->answerFile(path);
        win.choose("mSaveAs");
        const QByteArray saved = readAll(path);
        ASSERT_EQ(saved.size(), 256);
        EXPECT_EQ(w->windowTitle(), fileName);

        win.choose("mClose"); // saved, so no question
        flushDeletes();
        ASSERT_EQ(frmModeSetting_J4::instance(), nullptr);
        EXPECT_EQ(mdi->activeChild(), nullptr);

        ui->answerFile(path);
        ASSERT_TRUE(WindowDriver(mdi).press(ToolKey::Open));
        w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        const WindowDriver opened(w);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is opened completed!"));
        EXPECT_EQ(w->windowTitle(), fileName);
        EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("VARN - 3"));
        EXPECT_FALSE(frmMDI::bChange);
        EXPECT_EQ(mdi->button(QStringLiteral("KP"))->isChecked(), nKeyProtect == 1);

        const auto after = shownSettings(opened);
        for (const auto& [name, shown] : before) {
            ASSERT_TRUE(after.count(name)) << name.toStdString();
            EXPECT_EQ(after.at(name), shown) << name.toStdString();
        }

        // Save writes the same file again, without a dialog.
        opened.press(ToolKey::Save);
        EXPECT_EQ(readAll(path), saved);
        EXPECT_EQ(ui->fileRequests().size(), 2);
        opened.choose("mClose");
        flushDeletes();
    }
};

} // namespace

TEST_F(TimerCounterEndToEnd, TwinTimerComesBackAsSaved)
{
    roundTrip(QStringLiteral("twin.kvz"), [](const WindowDriver& win) {
        win.choose("mFuncModeSelect_1");
        ASSERT_EQ(nFuncMode, 1);
        pickDown(win, "cboTimerRangeOFF_B_J2", 3); // minutes : seconds
        pickDown(win, "cboTimerRangeON_B_J2", 6);  // hours : minutes
        pickDown(win, "cboTimerDirection_B_J2", 1);
        pickDown(win, "cboOutputMode_B_J2", 1);
        pickDown(win, "cboKP_All_J2", 2);
        pickDown(win, "cboInputMethod_All_J2", 1);
        win.clickDigit("lblSettingValueOFF_B_J2", 5, Qt::LeftButton, 7);
        win.clickDigit("lblSettingValueOFF_B_J2", 0, Qt::RightButton);
        win.clickDigit("lblSettingValueON_B_J2", 4, Qt::LeftButton, 5);
        win.clickDigit("lblSettingValueON_B_J2", 3, Qt::LeftButton, 2);
        win.press(ToolKey::KP);

        EXPECT_EQ(win.list("cboTimerRangeOFF_B_J2")->listIndex(), 3);
        EXPECT_EQ(win.list("cboKP_All_J2")->currentText(), QStringLiteral("KP-3"));
        EXPECT_EQ(win.row("lblSettingValueOFF_B_J2")->value(), QStringLiteral("900007"));
        EXPECT_EQ(win.row("lblSettingValueON_B_J2")->value(), QStringLiteral("000250"));
        EXPECT_EQ(win.row("lblSettingValueON_B_J2")->caption(DigitLabelEditor::kSeparator), QStringLiteral(":"));
        EXPECT_EQ(nKeyProtect, 1);
    });
}

TEST_F(TimerCounterEndToEnd, DualCounterComesBackAsSaved)
{
    roundTrip(QStringLiteral("dual.kvz"), [](const WindowDriver& win) {
        win.choose("mFuncModeSelect_7");
        ASSERT_EQ(nFuncMode, 7);
        pickDown(win, "cboDotAdj_Comm_J4", 2);
        pickDown(win, "cboMaxFreq_Comm_J4", 1);
        pickDown(win, "cboInputMethod_Comm_J4", 1);
        pickDown(win, "cboCountInputMode_batch_J4", 1); // SUB
        pickDown(win, "cboOutputMode_batch_J4", 3);
        win.clickDigit("lblCounterSetting_batch_1_J4", 5, Qt::LeftButton, 5);
        win.clickDigit("lblCounterSetting_batch_1_J4", 3, Qt::LeftButton);
        win.clickDigit("lblMagnification_Comm_J4", 4, Qt::LeftButton);
        win.press(ToolKey::KP);

        EXPECT_EQ(win.list("cboCountInputMode_batch_J4")->listIndex(), 1);
        EXPECT_EQ(win.row("lblCounterSetting_batch_1_J4")->value(), QStringLiteral("000105"));
        EXPECT_EQ(nKeyProtect, 1);
    });
}
