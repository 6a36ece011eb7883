// The option lists of both settings windows as the operator uses them: a
// pick from the open list, also of the entry already chosen, runs the
// list's handler once; the open list shows every entry whole while the
// closed box keeps its size.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/third_series_test.h"
#include "support/transfer_test.h"
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

using namespace varn;
using namespace testsupport;
using By = WindowDriver::PickBy;

namespace {

// The lists of a window the operator can pick from now: shown and enabled.
QList<platform::ListBox*> usableLists(QWidget* w)
{
    QList<platform::ListBox*> out;
    for (platform::ListBox* l : w->findChildren<platform::ListBox*>())
        if (l->isVisible() && l->isEnabled() && l->onClick)
            out << l;
    return out;
}

// Counts the runs of each list's own handler.
class HandlerRuns {
public:
    void count(platform::ListBox* l)
    {
        l->onClick = [this, l, handler = l->onClick] {
            ++m_runs[l];
            handler();
        };
    }
    int take(platform::ListBox* l) { return std::exchange(m_runs[l], 0); }

private:
    std::map<platform::ListBox*, int> m_runs;
};

// Every list that the operator can use in the window as it stands: the
// entry already chosen, picked again, runs the list's handler once and
// marks nothing changed; another entry runs it once too.
void pickEveryList(QWidget* w, const std::string& where)
{
    const WindowDriver win(w);
    const QList<platform::ListBox*> lists = usableLists(w);
    ASSERT_FALSE(lists.isEmpty()) << where;
    HandlerRuns runs;
    for (platform::ListBox* l : lists)
        runs.count(l);
    for (platform::ListBox* l : lists) {
        const std::string what = where + ", " + l->objectName().toStdString();
        const int chosen = l->listIndex();
        ASSERT_GE(chosen, 0) << what;
        frmMDI::bChange = false;
        ASSERT_TRUE(win.pickAt(l->objectName(), chosen)) << what;
        EXPECT_EQ(l->listIndex(), chosen) << what;
        EXPECT_EQ(runs.take(l), 1) << what;
        EXPECT_FALSE(frmMDI::bChange) << what;
    }
    for (platform::ListBox* l : usableLists(w)) {
        if (!lists.contains(l) || l->listCount() < 2)
            continue;
        const std::string what = where + ", " + l->objectName().toStdString() + ", another entry";
        runs.take(l);
        const int other = (l->listIndex() + 1) % l->listCount();
        ASSERT_TRUE(win.pickAt(l->objectName(), other, By::Key)) << what;
        EXPECT_EQ(l->listIndex(), other) << what;
        EXPECT_EQ(runs.take(l), 1) << what;
    }
}

// A list opened: the open list is wide enough for its widest entry, and
// the closed box is where it was, at its size.
void expectWholeEntries(platform::ListBox* l, const std::string& what)
{
    const QRect closed = l->geometry();
    l->showPopup();
    QAbstractItemView* view = l->view();
    ASSERT_TRUE(view->isVisible()) << what;
    const QFontMetrics fm(view->font());
    int widest = 0;
    for (int i = 0; i < l->listCount(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(l->list(i)));
    EXPECT_GE(view->viewport()->width(), widest) << what;
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << what;
    l->hidePopup();
    EXPECT_EQ(l->geometry(), closed) << what;
}

// Each shown list of the window, opened in the program's style and in one
// whose open lists are only as wide as the box unless told otherwise.
void openEveryList(QWidget* w, const std::string& where, QStyle* narrowStyle, QSet<QString>& opened)
{
    for (platform::ListBox* l : w->findChildren<platform::ListBox*>()) {
        if (!l->isVisible())
            continue;
        const std::string what = where + ", " + l->objectName().toStdString();
        expectWholeEntries(l, what);
        l->setStyle(narrowStyle);
        expectWholeEntries(l, what + ", " + narrowStyle->name().toStdString());
        opened << l->objectName();
    }
}

QSet<QString> namesOfLists(QWidget* w)
{
    QSet<QString> out;
    for (platform::ListBox* l : w->findChildren<platform::ListBox*>())
        out << l->objectName();
    return out;
}

class TimerCounterLists : public WindowTest { };

class ThirdSeriesLists : public ThirdSeriesTest { };

class TimerCounterRepick : public TransferTest { };

} // namespace

TEST_F(TimerCounterLists, EveryPickRunsItsHandlerOnceAndTheChosenEntryAgainMarksNothing)
{
    for (int function = 0; function < 9; ++function) {
        frmModeSetting_J4* w = openUnchanged(1034, function);
        pickEveryList(w, "function " + std::to_string(function));
        closeWindow();
    }
}

TEST_F(ThirdSeriesLists, EveryPickRunsItsHandlerOnceAndTheChosenEntryAgainMarksNothing)
{
    for (int configuration = 0; configuration < 7; ++configuration) {
        frmModeSetting_J8* w = openJ8(configuration);
        pickEveryList(w, "configuration " + std::to_string(configuration));
        w->unloadSilently();
        flushDeletes();
    }
}

TEST_F(TimerCounterLists, EachOpenListShowsItsEntriesWholeAndTheClosedBoxKeepsItsSize)
{
    const std::unique_ptr<QStyle> narrow(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(narrow, nullptr);
    QSet<QString> opened;
    QSet<QString> all;
    for (int function = 0; function < 9; ++function) {
        frmModeSetting_J4* w = openWindow(1034, function);
        openEveryList(w, "function " + std::to_string(function), narrow.get(), opened);
        all = namesOfLists(w);
        closeWindow();
    }
    EXPECT_EQ(opened, all);
}

TEST_F(ThirdSeriesLists, EachOpenListShowsItsEntriesWholeAndTheClosedBoxKeepsItsSize)
{
    const std::unique_ptr<QStyle> narrow(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(narrow, nullptr);
    QSet<QString> opened;
    QSet<QString> all;
    for (int configuration = 0; configuration < 7; ++configuration) {
        frmModeSetting_J8* w = openJ8(configuration);
        openEveryList(w, "configuration " + std::to_string(configuration), narrow.get(), opened);
        all = namesOfLists(w);
        w->unloadSilently();
        flushDeletes();
    }
    EXPECT_EQ(opened, all);
    // The input modes of the counter hold the longest entries.
    ASSERT_TRUE(opened.contains(QStringLiteral("cboCountInputModeB")));
}

// A settings file of a 1-stage counter whose output "2 : C" has an output
// time of zero, opened: picking "2 : C" again gives the output time its
// shortest pulse, 000.500, and the download writes that.
TEST_F(TimerCounterRepick, TheOutputPickedAgainGivesAZeroOutputTimeItsDefaultAndTheDownloadWritesIt)
{
    varnsim::Simulator& s = instrument(varnsim::Family::J4);
    openFile(writeFile(QStringLiteral("c.kvz"),
        imageWith("030A", { { 13, "001000" }, { 31, "3" }, { 32, "0" }, { 33, "2" }, { 36, "000000" } })));
    frmModeSetting_J4* w = frmModeSetting_J4::instance();
    ASSERT_NE(w, nullptr);
    const WindowDriver win(w);
    ASSERT_EQ(win.list(QStringLiteral("cboOutputMode_1st_J4"))->currentText(), QStringLiteral("2 : C"));
    ASSERT_EQ(win.captions(QStringLiteral("lblHoldCounter_1st_J4")), QStringLiteral("000000"));
    ASSERT_FALSE(frmMDI::bChange);

    ASSERT_TRUE(win.pick(QStringLiteral("cboOutputMode_1st_J4"), QStringLiteral("2 : C")));
    EXPECT_EQ(win.captions(QStringLiteral("lblHoldCounter_1st_J4")), QStringLiteral("000500"));
    EXPECT_EQ(win.row(QStringLiteral("lblHoldCounter_1st_J4"))->caption(DigitLabelEditor::kSeparator),
        QStringLiteral("."));
    EXPECT_EQ(enabledMap(win.row(QStringLiteral("lblHoldCounter_1st_J4"))), QStringLiteral("eeeeeee"));
    EXPECT_EQ(nOutputMode_1st_J4, 2);
    // The output time changed, and that counts as a change of the settings.
    EXPECT_TRUE(frmMDI::bChange);

    ui->clear();
    w->mDownload_Click();
    ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
    EXPECT_EQ(s.reg(1, 0x6A2), 2);      // the output mode
    EXPECT_EQ(s.reg(1, 0x6B4), 0x0500); // the output time, "000500"
    EXPECT_EQ(s.reg(1, 0x6B6), 0x0000);
}
