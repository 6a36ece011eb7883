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

namespace {

// What the window shows of the settings of the current function's set
// (the other set is not saved): every list's entry, every digit row's
// captions and its separator, the function ticks, key protection.
std::map<QString, QString> shownSettings(frmModeSetting_J4* w)
{
    std::map<QString, QString> out;
    QWidget* pane = nFuncMode > 2 ? w->picMode_J4 : w->picMode_J2;
    for (platform::ListBox* l : pane->findChildren<platform::ListBox*>())
        out[l->objectName()] = l->currentText();
    // The digit row is a plain widget class, so it is told apart by type.
    for (QWidget* c : pane->findChildren<QWidget*>())
        if (auto* d = dynamic_cast<DigitLabelEditor*>(c))
            out[d->objectName()] = d->value() + QLatin1Char(' ') + d->caption(DigitLabelEditor::kSeparator);
    for (int i = 0; i < 9; ++i)
        out[QStringLiteral("function %1").arg(i)] = w->mFuncModeSelect[i]->isChecked() ? QStringLiteral("ticked") : QString();
    out[QStringLiteral("key protection")] = w->mKP->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return out;
}

// Clicks a digit as the operator does: press and release over the label.
void clickDigit(DigitLabelEditor* row, int element, Qt::MouseButton button, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(row->label(element), button);
}

// Picks a list entry as the operator does with the keyboard.
void pickDown(platform::ListBox* list, int steps)
{
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

class TimerCounterEndToEnd : public testsupport::WindowTest {
protected:
    // New -> edits -> Save As -> Close -> Open; what the window showed when
    // saved must show again after Open, and saving it again gives the same
    // file.
    void roundTrip(const QString& fileName, const std::function<void(frmModeSetting_J4*)>& edit)
    {
        ui->onModal([](QDialog& d) {
            auto* dlg = qobject_cast<frmMacTypeSel*>(&d);
            EXPECT_NE(dlg, nullptr);
            dlg->OKButton->click();
            return d.result();
        });
        mdi->button(QStringLiteral("New"))->trigger();
        frmModeSetting_J4* w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(mdi->activeChild(), w);

        edit(w);
        ASSERT_TRUE(frmMDI::bChange);
        const auto before = shownSettings(w);

        const QString path = sample(fileName);
        ui->answerFile(path);
        w->mSaveAs->trigger();
        const QByteArray saved = readAll(path);
        ASSERT_EQ(saved.size(), 256);
        EXPECT_EQ(w->windowTitle(), fileName);

        w->mClose->trigger(); // saved, so no question
        flushDeletes();
        ASSERT_EQ(frmModeSetting_J4::instance(), nullptr);
        EXPECT_EQ(mdi->activeChild(), nullptr);

        ui->answerFile(path);
        mdi->button(QStringLiteral("Open"))->trigger();
        w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("File is opened completed!"));
        EXPECT_EQ(w->windowTitle(), fileName);
        EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("VARN - 3"));
        EXPECT_FALSE(frmMDI::bChange);
        EXPECT_EQ(mdi->button(QStringLiteral("KP"))->isChecked(), nKeyProtect == 1);

        const auto after = shownSettings(w);
        for (const auto& [name, shown] : before) {
            ASSERT_TRUE(after.count(name)) << name.toStdString();
            EXPECT_EQ(after.at(name), shown) << name.toStdString();
        }

        // Save writes the same file again, without a dialog.
        mdi->button(QStringLiteral("Save"))->trigger();
        EXPECT_EQ(readAll(path), saved);
        EXPECT_EQ(ui->fileRequests().size(), 2);
        w->mClose->trigger();
        flushDeletes();
    }
};

} // namespace

TEST_F(TimerCounterEndToEnd, TwinTimerComesBackAsSaved)
{
    roundTrip(QStringLiteral("twin.kvz"), [this](frmModeSetting_J4* w) {
        w->mFuncModeSelect[1]->trigger();
        ASSERT_EQ(nFuncMode, 1);
        pickDown(w->cboTimerRangeOFF_B_J2, 3); // minutes : seconds
        pickDown(w->cboTimerRangeON_B_J2, 6);  // hours : minutes
        pickDown(w->cboTimerDirection_B_J2, 1);
        pickDown(w->cboOutputMode_B_J2, 1);
        pickDown(w->cboKP_All_J2, 2);
        pickDown(w->cboInputMethod_All_J2, 1);
        clickDigit(w->lblSettingValueOFF_B_J2, 5, Qt::LeftButton, 7);
        clickDigit(w->lblSettingValueOFF_B_J2, 0, Qt::RightButton);
        clickDigit(w->lblSettingValueON_B_J2, 4, Qt::LeftButton, 5);
        clickDigit(w->lblSettingValueON_B_J2, 3, Qt::LeftButton, 2);
        mdi->button(QStringLiteral("KP"))->trigger();

        EXPECT_EQ(w->cboTimerRangeOFF_B_J2->listIndex(), 3);
        EXPECT_EQ(w->cboKP_All_J2->currentText(), QStringLiteral("KP-3"));
        EXPECT_EQ(w->lblSettingValueOFF_B_J2->value(), QStringLiteral("900007"));
        EXPECT_EQ(w->lblSettingValueON_B_J2->value(), QStringLiteral("000250"));
        EXPECT_EQ(w->lblSettingValueON_B_J2->caption(DigitLabelEditor::kSeparator), QStringLiteral(":"));
        EXPECT_EQ(nKeyProtect, 1);
    });
}

TEST_F(TimerCounterEndToEnd, DualCounterComesBackAsSaved)
{
    roundTrip(QStringLiteral("dual.kvz"), [this](frmModeSetting_J4* w) {
        w->mFuncModeSelect[7]->trigger();
        ASSERT_EQ(nFuncMode, 7);
        pickDown(w->cboDotAdj_Comm_J4, 2);
        pickDown(w->cboMaxFreq_Comm_J4, 1);
        pickDown(w->cboInputMethod_Comm_J4, 1);
        pickDown(w->cboCountInputMode_batch_J4, 1); // SUB
        pickDown(w->cboOutputMode_batch_J4, 3);
        clickDigit(w->lblCounterSetting_batch_1_J4, 5, Qt::LeftButton, 5);
        clickDigit(w->lblCounterSetting_batch_1_J4, 3, Qt::LeftButton);
        clickDigit(w->lblMagnification_Comm_J4, 4, Qt::LeftButton);
        mdi->button(QStringLiteral("KP"))->trigger();

        EXPECT_EQ(w->cboCountInputMode_batch_J4->listIndex(), 1);
        EXPECT_EQ(w->lblCounterSetting_batch_1_J4->value(), QStringLiteral("000105"));
        EXPECT_EQ(nKeyProtect, 1);
    });
}
