// The output diagrams: every name a settings window can put on screen is
// drawn, no other name is, and the drawn traces behave as their modes say.
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/pictures.h"
#include "platform/strings.h"
#include "resources/diagrams/diagram.h"
#include "support/diagram_names.h"
#include "support/window_driver.h"
#include "support/window_test.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <iostream>

using namespace varn;
using testsupport::counterDiagramNames;
using testsupport::thirdSeriesDiagramNames;
using testsupport::timerDiagramNames;

namespace {

QSet<QString> setOf(const QStringList& l) { return QSet<QString>(l.begin(), l.end()); }

QStringList sorted(const QSet<QString>& s)
{
    QStringList l(s.begin(), s.end());
    l.sort();
    return l;
}

// Every name resolves to a picture of its window's size.
void expectDrawn(const QStringList& names, QSize size)
{
    for (const QString& name : names) {
        const QPixmap pm = platform::LoadResPicture(name);
        EXPECT_FALSE(pm.isNull()) << name.toStdString();
        EXPECT_EQ(pm.size(), size) << name.toStdString();
    }
}

class DiagramsOfTheTimerCounterWindow : public testsupport::WindowTest {
protected:
    QSet<QString> seen;
    frmModeSetting_J4* w = nullptr;

    // What the window shows after a step; channel A always shows a diagram.
    void note(const char* step, int value)
    {
        EXPECT_TRUE(w->Image_Output_A->hasPicture()) << "function " << nFuncMode << ", " << step << " " << value;
        for (const ImageControl* image : { w->Image_Output_A, w->Image_Output_B })
            if (!image->diagramName().isEmpty())
                seen.insert(image->diagramName());
    }

    void everyEntry(platform::ListBox* list, const char* step)
    {
        for (int i = 0; i < list->listCount(); ++i) {
            list->setListIndex(i);
            note(step, i);
        }
    }
};

} // namespace

// The window is driven through every function and every entry of the
// lists that choose a diagram; what it leaves on screen is exactly the
// names of the timer and counter sets, each drawn.
TEST_F(DiagramsOfTheTimerCounterWindow, EveryNameTheWindowShowsIsDrawnAndNoOther)
{
    w = openWindow(1034);
    const testsupport::WindowDriver win(w);
    for (int f = 0; f <= 8; ++f) {
        w->mFuncModeSelect_Click(f);
        note("function", f);
        switch (f) {
        case 0:
            for (const char* hold : { "000000", "000100" }) {
                for (int mode = 0; mode <= 9; ++mode) {
                    win.row("lblHoldTime_A_J2")->setValue(QString::fromLatin1(hold));
                    win.list("cboOutputMode_A_J2")->setListIndex(mode);
                    w->picMode_J2->cboOutputMode_A_J2_Click();
                    note("output mode", mode);
                }
            }
            break;
        case 1: everyEntry(win.list("cboOutputMode_B_J2"), "start mode"); break;
        case 2: everyEntry(win.list("cboOutputMode_C_J2"), "output mode"); break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: {
            platform::ListBox* input = win.list(f == 4 ? "cboCountInputMode_2nd_J4"
                    : f >= 6                     ? "cboCountInputMode_batch_J4"
                                                 : "cboCountInputMode_1st_J4");
            platform::ListBox* output = win.list(f == 4 ? "cboOutputMode_2nd_J4"
                    : f >= 6                      ? "cboOutputMode_batch_J4"
                                                  : "cboOutputMode_1st_J4");
            for (int i = 0; i < input->listCount(); ++i) {
                input->setListIndex(i);
                note("input mode", i);
                everyEntry(output, "output mode");
            }
            break;
        }
        case 8: everyEntry(win.list("cboOutputMode_freq_J4"), "output mode"); break;
        }
    }

    QSet<QString> timers, counters;
    for (const QString& n : seen)
        (n.startsWith(QLatin1String("610/")) ? timers : counters).insert(n);
    EXPECT_EQ(sorted(timers), sorted(setOf(timerDiagramNames())));
    EXPECT_EQ(sorted(counters), sorted(setOf(counterDiagramNames())));
    expectDrawn(timerDiagramNames(), QSize(405, 310));
    expectDrawn(counterDiagramNames(), QSize(405, 310));
    std::cout << "timer diagrams: " << timers.size() << ", counter diagrams: " << counters.size() << std::endl;
}

// Every name the third series' naming rules can make is drawn, the window's
// own list of names included (the counter pair's sub-type 2 names, which the
// window shows only while it sets that configuration up, are drawn too).
TEST(OutputDiagrams, EveryThirdSeriesNameIsDrawn)
{
    const QStringList names = thirdSeriesDiagramNames();
    EXPECT_EQ(setOf(names).size(), names.size()) << "no name twice";
    expectDrawn(names, QSize(402, 302));
    std::cout << "third-series diagrams: " << names.size() << std::endl;
}

// Around every family the numbers run wider than any setting reaches: a
// name is drawn exactly when it is one of the enumerated names.
TEST(OutputDiagrams, NamesBeyondTheSettingsAreNotDrawn)
{
    const QSet<QString> reachable
        = setOf(timerDiagramNames() + counterDiagramNames() + thirdSeriesDiagramNames());
    QStringList candidates;
    const QString hex = QStringLiteral("0123456789abcdefABCDEF");
    auto each = [](int n, auto f) {
        for (int i = 0; i < n; ++i)
            f(i);
    };
    each(4, [&](int f) {
        each(12, [&](int c) {
            each(3, [&](int g) { candidates << QStringLiteral("610/image_%1_%2_%3_0").arg(f).arg(c).arg(g); });
        });
    });
    for (QChar h : hex)
        each(6, [&](int g) {
            each(4, [&](int i) { candidates << QStringLiteral("620/image_%1_%2_%3_1").arg(g).arg(i).arg(h); });
        });
    each(10, [&](int m) { candidates << QStringLiteral("630/Output_ST/image_Ind_Timer_Out_%1_0").arg(m); });
    for (QChar h : hex)
        each(6, [&](int g) { candidates << QStringLiteral("630/Output_SC/image_Ind_Counter_Out_%1_%2_0").arg(g).arg(h); });
    each(3, [&](int o) { candidates << QStringLiteral("630/Output_SF/image_Ind_Freq_Out_%1_0").arg(o); });
    each(3, [&](int a) {
        each(3, [&](int b) {
            candidates << QStringLiteral("630/Output_DT/image_Dual_Timer_Out_%1_%2_0").arg(a).arg(b)
                       << QStringLiteral("630/Output_DF/image_Dual_Freq_Out_%1_%2_0").arg(a).arg(b);
        });
    });
    for (QChar h : hex)
        each(4, [&](int t) {
            each(3, [&](int a) {
                each(9, [&](int m) {
                    candidates << QStringLiteral("630/Output_DC/image_Dual_Counter_Out_%1_%2_%3_%4_0")
                                      .arg(t)
                                      .arg(a)
                                      .arg(m)
                                      .arg(h);
                });
            });
        });
    // Names the windows ask for in passing, and near misses of real names.
    candidates << QStringLiteral("610/image_-1_0_0_0") << QStringLiteral("610/image_00_0_0_0")
               << QStringLiteral("610/image_0_0_0_0.jpg") << QStringLiteral("610/image_0_0_0_1")
               << QStringLiteral("620/image_0_0_0_0") << QStringLiteral("image_0_0_0_1")
               << QStringLiteral("630/output_st/image_Ind_Timer_Out_0_0")
               << QStringLiteral("630/Output_SC/image_Ind_Timer_Out_0_0") << QString();

    int drawn = 0;
    for (const QString& name : candidates) {
        const bool has = platform::hasPicture(name);
        EXPECT_EQ(has, reachable.contains(name)) << name.toStdString();
        drawn += has ? 1 : 0;
    }
    EXPECT_TRUE(platform::LoadResPicture(QStringLiteral("610/image_-1_0_0_0")).isNull());
    EXPECT_GT(drawn, 0);
}

namespace {

// Reads the level of a logic row off the picture: 1 where the trace runs
// along the high line, 0 along the low line, -1 where it cannot be told
// (an edge, or nothing drawn).
struct Probe {
    QImage img;
    diagrams::DiagramLayout layout;
    diagrams::Diagram diagram;

    explicit Probe(const QString& name)
    {
        const std::optional<diagrams::Diagram> d = diagrams::buildDiagram(name);
        if (!d) {
            ADD_FAILURE() << "no diagram " << name.toStdString();
            return;
        }
        diagram = *d;
        img = platform::LoadResPicture(name).toImage();
        layout = diagrams::layoutDiagram(diagram, img.size());
    }

    bool dark(int x, double y) const
    {
        for (int dy = -2; dy <= 2; ++dy) {
            const int yy = static_cast<int>(y) + dy;
            if (yy >= 0 && yy < img.height() && qGray(img.pixel(x, yy)) < 96)
                return true;
        }
        return false;
    }

    int levelAtX(int row, int x) const
    {
        if (row < 0 || static_cast<std::size_t>(row) >= layout.high.size()) {
            ADD_FAILURE() << "no row " << row;
            return -1;
        }
        const bool high = dark(x, layout.high[static_cast<std::size_t>(row)]);
        const bool low = dark(x, layout.low[static_cast<std::size_t>(row)]);
        return high == low ? -1 : high ? 1 : 0;
    }

    int levelAt(int row, double t) const { return levelAtX(row, static_cast<int>(layout.x(t))); }

    // The levels across the whole row, ambiguous columns left out.
    std::vector<int> levels(int row) const
    {
        std::vector<int> out;
        for (int x = static_cast<int>(layout.plot.left()) + 1; x < static_cast<int>(layout.plot.right()) - 1; ++x) {
            const int l = levelAtX(row, x);
            if (l >= 0)
                out.push_back(l);
        }
        return out;
    }

    int changes(int row) const
    {
        const std::vector<int> l = levels(row);
        int n = 0;
        for (std::size_t i = 1; i < l.size(); ++i)
            n += l[i] != l[i - 1] ? 1 : 0;
        return n;
    }

    const diagrams::Span* span(int row, const char* label) const
    {
        for (const diagrams::Span& s : diagram.spans)
            if (s.row == row && s.label == QLatin1String(label))
                return &s;
        return nullptr;
    }
};

} // namespace

TEST(OutputDiagrams, ADelayedOnOutputIsLowBeforeTAndHighAfterIt)
{
    for (const char* name : { "610/image_0_0_0_0", "610/image_0_2_0_0", "630/Output_ST/image_Ind_Timer_Out_0_0" }) {
        const Probe p { QString::fromLatin1(name) };
        const int out = diagrams::rowOf(p.diagram, QStringLiteral("OUT"));
        ASSERT_GE(out, 0) << name;
        const diagrams::Span* t = p.span(out, "T");
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(p.levelAt(out, t->t0 + 2), 0) << name;
        EXPECT_EQ(p.levelAt(out, t->t1 - 2), 0) << name;
        EXPECT_EQ(p.levelAt(out, t->t1 + 2), 1) << name;
    }
}

TEST(OutputDiagrams, AFlickerOutputChangesLevelAgainAndAgain)
{
    for (const char* name : { "610/image_0_4_0_0", "610/image_0_5_1_0", "610/image_0_9_0_0", "610/image_1_0_0_0",
             "630/Output_ST/image_Ind_Timer_Out_3_0" }) {
        const Probe p { QString::fromLatin1(name) };
        const int out = diagrams::rowOf(p.diagram, QStringLiteral("OUT"));
        ASSERT_GE(out, 0) << name;
        EXPECT_GE(p.changes(out), 4) << name;
    }
    // A delay switches once on and at most once off.
    const Probe delay { QStringLiteral("610/image_0_0_0_0") };
    ASSERT_GE(diagrams::rowOf(delay.diagram, QStringLiteral("OUT")), 0);
    EXPECT_LE(delay.changes(diagrams::rowOf(delay.diagram, QStringLiteral("OUT"))), 2);
}

// Self-holding: from the arrival at the set value on to the end. One-shot:
// on for the output time, then off again.
TEST(OutputDiagrams, ASelfHoldingCounterOutputStaysOnWhileAOneShotFallsAgain)
{
    const struct {
        const char* name;
        const char* row;
        bool holds;
    } cases[] = {
        { "620/image_0_0_0_1", "OUT", true },  // N
        { "620/image_0_1_1_1", "OUT", true },  // F, counting down
        { "620/image_0_0_4_1", "OUT", false }, // K-1
        { "620/image_0_2_8_1", "OUT", false }, // K-2, up and down
        { "630/Output_SC/image_Ind_Counter_Out_1_0_0", "OUT", true },
        { "630/Output_SC/image_Ind_Counter_Out_1_4_0", "OUT", false },
        { "630/Output_DC/image_Dual_Counter_Out_0_0_6_0_0", "OUT A", true },
        { "630/Output_DC/image_Dual_Counter_Out_0_1_6_0_0", "OUT A", false },
        { "630/Output_DC/image_Dual_Counter_Out_1_0_3_c_0", "OUT A", true },
        { "630/Output_DC/image_Dual_Counter_Out_1_1_3_c_0", "OUT A", false },
    };
    for (const auto& c : cases) {
        const Probe p { QString::fromLatin1(c.name) };
        const int out = diagrams::rowOf(p.diagram, QString::fromLatin1(c.row));
        ASSERT_GE(out, 0) << c.name;
        const std::vector<int> l = p.levels(out);
        ASSERT_FALSE(l.empty()) << c.name;
        const auto on = std::find(l.begin(), l.end(), 1);
        ASSERT_NE(on, l.end()) << c.name << ": never on";
        EXPECT_EQ(l.front(), 0) << c.name << ": off before the set value";
        if (c.holds) {
            EXPECT_TRUE(std::all_of(on, l.end(), [](int v) { return v == 1; })) << c.name;
        } else {
            EXPECT_NE(std::find(on, l.end(), 0), l.end()) << c.name << ": falls again";
            EXPECT_EQ(l.back(), 0) << c.name;
        }
    }
}

// The texts of a diagram are those of the current language.
TEST(OutputDiagrams, HeadingsFollowTheLanguage)
{
    const QString name = QStringLiteral("610/image_0_7_0_0");
    const std::optional<diagrams::Diagram> en = diagrams::buildDiagram(name);
    ASSERT_TRUE(en.has_value());
    EXPECT_EQ(en->title.value(1), QStringLiteral("Output Mode : E : Interval"));
    const QImage enPicture = platform::LoadResPicture(name).toImage();
    platform::setLanguage(platform::Language::SimplifiedChinese);
    const std::optional<diagrams::Diagram> cn = diagrams::buildDiagram(name);
    const QImage cnPicture = platform::LoadResPicture(name).toImage();
    platform::setLanguage(platform::Language::English);
    ASSERT_TRUE(cn.has_value());
    EXPECT_EQ(cn->title.value(1),
        platform::LoadResString(158, platform::Language::SimplifiedChinese) + QLatin1Char(' ')
            + platform::LoadResString(223, platform::Language::SimplifiedChinese));
    EXPECT_NE(cnPicture, enPicture) << "not the picture cached for English";
}

// The third-series window's picture buttons: each channel tab and the
// download button in a normal, a disabled and a pressed picture of the
// button's size, all three different.
TEST(OutputDiagrams, TheThirdSeriesPictureButtonsHaveAllTheirPictures)
{
    const struct {
        const char* name;
        QSize size;
    } buttons[] = { { "J8_TAB_A", QSize(199, 41) }, { "J8_TAB_B", QSize(199, 41) },
        { "J8_DOWNLOAD", QSize(417, 61) } };
    for (const auto& b : buttons) {
        QList<QImage> states;
        for (const char* suffix : { "", "_DISABLED", "_PRESSED" }) {
            const QString name = QLatin1String(b.name) + QLatin1String(suffix);
            const QPixmap pm = platform::LoadResPicture(name);
            EXPECT_EQ(pm.size(), b.size) << name.toStdString();
            states << pm.toImage();
        }
        EXPECT_NE(states[0], states[1]) << b.name;
        EXPECT_NE(states[0], states[2]) << b.name;
        EXPECT_NE(states[1], states[2]) << b.name;
    }
}
