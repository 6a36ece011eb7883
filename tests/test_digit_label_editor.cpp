// The digit-label value editor: the step rules of every variant, the
// settings-changed marking, the duty-ratio enabling and the decimal-point
// layouts.
#include "core/frmMDI.h"
#include "editor_common/DigitLabelEditor.h"
#include "platform/twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using varn::DigitLabelEditor;
using varn::frmMDI;
using Rule = DigitLabelEditor::Rule;

namespace {

// Seven captions, one character each (element 6 last).
void setAll(DigitLabelEditor& e, const char* captions)
{
    // Element i takes captions[i], so the string must hold at least kElements characters.
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        e.setCaption(i, QString(QLatin1Char(captions[i])));
}

// Captions are concatenated in element order 0..6, not display order, so a decimal-point layout
// does not change the result.
QString all(const DigitLabelEditor& e)
{
    QString s;
    for (int i = 0; i < DigitLabelEditor::kElements; ++i)
        s += e.caption(i);
    return s;
}

void release(QWidget* w, Qt::MouseButton button)
{
    // The centre point needs a real size; a hidden, unlaid-out widget still gets a point here, but
    // the enabled-element test calls show() first.
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    // sendEvent delivers synchronously, so the editor has reacted by the time this helper returns.
    // The press carries the button in the held-buttons state, and the release carries NoButton, as
    // a real click would.
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent up(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
}

} // namespace

// Each row: from `start`, a left (right) release on element k leaves every
// other caption as it was and gives element k the k-th character of
// `left` (`right`). Element 6 never steps.
TEST(DigitLabelEditor, LeftAndRightReleaseOnEveryElementFollowTheRowsRule)
{
    const struct {
        const char* what;
        Rule rule;
        // For the TimeDigit rows, option 0 makes element 4 step across 0..9 like a plain digit.
        // Options 3 and 6 make it wrap between 5 and 0: "050" right gives "059" at element 5, and
        // element 4's 0 right gives 5.
        int option; // -1: no option function
        const char* start;
        const char* left;
        const char* right;
    } cases[] = {
        { "plain wraps without carry", Rule::Plain, -1, "090951.", "101062.", "989840." },
        { "plain, colon layout", Rule::Plain, -1, "345678:", "456789:", "234567:" },
        { "time digit, range 3", Rule::TimeDigit, 3, "090950:", "101001:", "989849:" },
        { "time digit, range 3, a loaded 7", Rule::TimeDigit, 3, "123470:", "234521:", "012369:" },
        { "time digit, range 6", Rule::TimeDigit, 6, "000000:", "111111:", "999959:" },
        { "time digit, range 0 wraps 0..9", Rule::TimeDigit, 0, "000050.", "111161.", "999949." },
        { "sign digit, code 8, from 9", Rule::SignDigit, 8, "900000.", "-11111.", "899999." },
        { "sign digit, code 8, from -", Rule::SignDigit, 8, "-12345.", "023456.", "901234." },
        { "sign digit, code 11, from 0", Rule::SignDigit, 11, "000000.", "111111.", "-99999." },
        { "sign digit, code 7 wraps 0..9", Rule::SignDigit, 7, "900000.", "011111.", "899999." },
        { "never zero, only a 9", Rule::NeverZero, -1, "000009.", "111119.", "999998." },
        { "never zero, only a 1", Rule::NeverZero, -1, "000001.", "111112.", "999991." },
        { "never zero, two digits", Rule::NeverZero, -1, "000019.", "111120.", "999908." },
        { "never zero, all zeros", Rule::NeverZero, -1, "000000.", "111111.", "999999." },
        { "never zero, not in force", Rule::NeverZero, 0, "000001.", "111112.", "999990." },
        { "duty ratio 000", Rule::DutyRatio, -1, "0000000", "0001110", "0001990" },
        { "duty ratio 100", Rule::DutyRatio, -1, "0001000", "0000000", "0000000" },
        { "duty ratio 050", Rule::DutyRatio, -1, "0000500", "0001610", "0001490" },
    };
    // Expected strings differ from `start` only at element k. For SignDigit codes 8 and 11,
    // element 0 has "-" between 9 and 0; code 7 wraps 9 to 0. NeverZero refuses only a step that
    // would make the whole value zero: in "000001." a right step on element 5 keeps 1, while
    // option 0 lets it reach 0. DutyRatio never steps elements 0–2 or 6, toggles element 3 between
    // 0 and 1, and freezes 4–5 at 100.
    for (const auto& c : cases) {
        DigitLabelEditor e;
        if (c.option < 0)
            e.setRule(c.rule);
        else
            e.setRule(c.rule, [o = c.option] { return o; });
        for (int button : { DigitLabelEditor::kLeftButton, DigitLabelEditor::kRightButton }) {
            const char* expected = button == DigitLabelEditor::kLeftButton ? c.left : c.right;
            for (int k = 0; k < DigitLabelEditor::kElements; ++k) {
                // The captions are reset before every single release, so each expectation checks
                // one step from `start` alone.
                setAll(e, c.start);
                e.MouseUp(k, button);
                QString want = QString::fromLatin1(c.start);
                want[k] = QLatin1Char(expected[k]);
                EXPECT_EQ(all(e), want) << c.what << ", element " << k << (button == 1 ? ", left" : ", right");
            }
        }
    }
}

TEST(DigitLabelEditor, OtherButtonsStepNothing)
{
    for (Rule rule : { Rule::Plain, Rule::TimeDigit, Rule::SignDigit, Rule::NeverZero, Rule::DutyRatio }) {
        DigitLabelEditor e;
        // An option function returning 8 is passed to every rule, so the sign and time rules have
        // their extra input here as well.
        e.setRule(rule, [] { return 8; });
        for (int k = 0; k < DigitLabelEditor::kElements; ++k) {
            setAll(e, "0000000");
            e.MouseUp(k, DigitLabelEditor::kMiddleButton);
            EXPECT_EQ(all(e), QStringLiteral("0000000")) << int(rule) << " element " << k;
        }
    }
}

TEST(DigitLabelEditor, CaptionChangesMarkTheSettingsUnlessTheRowMarksOnClicks)
{
    DigitLabelEditor byChange;
    // bChange is a static flag shared across tests; each check resets it first so only this step's
    // marking is seen.
    frmMDI::bChange = false;
    // A default editor already shows "0" in element 3, so writing "0" again is no change and must
    // not mark.
    byChange.setCaption(3, QStringLiteral("0")); // same caption: no change
    EXPECT_FALSE(frmMDI::bChange);
    byChange.setCaption(3, QStringLiteral("7")); // by code
    EXPECT_TRUE(frmMDI::bChange);
    frmMDI::bChange = false;
    byChange.MouseUp(6, DigitLabelEditor::kLeftButton); // the separator steps nothing
    EXPECT_FALSE(frmMDI::bChange);

    // A never-zero digit that stays where it was still counts as changed.
    DigitLabelEditor neverZero;
    neverZero.setRule(Rule::NeverZero);
    setAll(neverZero, "000009.");
    frmMDI::bChange = false;
    // Stepping element 5 from 9 upward would make the value zero, so the caption stays "9", yet
    // the settings still count as changed.
    neverZero.MouseUp(5, DigitLabelEditor::kLeftButton);
    EXPECT_EQ(neverZero.caption(5), QStringLiteral("9"));
    EXPECT_TRUE(frmMDI::bChange);

    DigitLabelEditor byClick;
    // With OnClick marking, writing by code never marks. Any left or right release marks, even on
    // element 6 where nothing steps, while the middle button does not mark.
    byClick.setMarking(DigitLabelEditor::Marking::OnClick);
    frmMDI::bChange = false;
    byClick.setValue(QStringLiteral("123456"));
    EXPECT_FALSE(frmMDI::bChange) << "digits written by code";
    byClick.MouseUp(2, DigitLabelEditor::kMiddleButton);
    EXPECT_FALSE(frmMDI::bChange) << "middle button";
    byClick.MouseUp(6, DigitLabelEditor::kRightButton);
    EXPECT_TRUE(frmMDI::bChange) << "a click on the point marks although no digit moved";
    frmMDI::bChange = false;
    byClick.MouseUp(0, DigitLabelEditor::kLeftButton);
    EXPECT_TRUE(frmMDI::bChange);
    // The flag is cleared so later tests start unmarked.
    frmMDI::bChange = false;
}

TEST(DigitLabelEditor, DutyRatioEnablesItsHundredsDigitOnlyWhileTheLowerDigitsAreZero)
{
    DigitLabelEditor e;
    e.setRule(Rule::DutyRatio);
    setAll(e, "0000000");
    // With a nonzero lower digit (value 001), the hundreds digit, element 3, is disabled.
    e.MouseUp(5, DigitLabelEditor::kLeftButton);
    EXPECT_EQ(e.value(), QStringLiteral("000001"));
    EXPECT_FALSE(e.isElementEnabled(3));
    // Stepping element 5 back to 0 brings the value back to 000, so element 3 is enabled again.
    e.MouseUp(5, DigitLabelEditor::kRightButton);
    EXPECT_TRUE(e.isElementEnabled(3));

    // 100: the lower digits are frozen until the hundreds digit goes back.
    e.MouseUp(3, DigitLabelEditor::kLeftButton);
    EXPECT_EQ(e.value(), QStringLiteral("000100"));
    e.MouseUp(4, DigitLabelEditor::kLeftButton);
    e.MouseUp(5, DigitLabelEditor::kRightButton);
    EXPECT_EQ(e.value(), QStringLiteral("000100"));
    e.MouseUp(3, DigitLabelEditor::kRightButton);
    EXPECT_EQ(e.value(), QStringLiteral("000000"));

    // Any button on a lower digit brings the enabled state in line.
    e.setCaption(4, QStringLiteral("2"));
    e.setElementEnabled(3, true);
    // The middle button steps nothing but still re-derives the state from the lower digits, so
    // element 3 is disabled again.
    e.MouseUp(4, DigitLabelEditor::kMiddleButton);
    EXPECT_EQ(e.caption(4), QStringLiteral("2"));
    EXPECT_FALSE(e.isElementEnabled(3));
}

TEST(DigitLabelEditor, MouseReleasesReachTheRuleOnlyOnEnabledElements)
{
    DigitLabelEditor e;
    // The releases go through the real label widgets, so the editor is shown first to give them a
    // size.
    e.show();
    setAll(e, "000000.");
    release(e.label(4), Qt::LeftButton);
    release(e.label(5), Qt::RightButton);
    // value() drops element 6 and returns the six digits: element 4 stepped left to 1 and element
    // 5 stepped right to 9.
    EXPECT_EQ(e.value(), QStringLiteral("000019"));
    e.setElementEnabled(0, false);
    // A disabled label's release never reaches the rule, so element 0 keeps its "0".
    release(e.label(0), Qt::LeftButton);
    EXPECT_EQ(e.caption(0), QStringLiteral("0"));
}

TEST(DigitLabelEditor, LayoutForDecimalPointPositions)
{
    const struct {
        std::uint8_t position;
        const char* separator;
        bool enabled;
        bool bold;
        DigitLabelEditor::Order order;
    } cases[] = {
        { 0, "0", false, false, { 6, 0, 1, 2, 3, 4, 5 } },
        { 1, ".", true, true, { 0, 1, 2, 3, 4, 6, 5 } },
        { 2, ".", true, true, { 0, 1, 2, 3, 6, 4, 5 } },
        { 3, ".", true, true, { 0, 1, 2, 6, 3, 4, 5 } },
    };
    // Each target layout is applied from each earlier layout `from`, so the result must not depend
    // on the layout that came before.
    for (const auto& c : cases) {
        for (std::uint8_t from : { 0, 1, 2, 3 }) {
            DigitLabelEditor e;
            varn::fLayoutDecimalPoint(from, e);
            e.setValue(QStringLiteral("123456"));
            // Position 0 shows element 6 as a disabled, non-bold "0" placed first. Positions 1–3
            // place the point before the last one to three digits; for example, position 2 gives
            // the order 0,1,2,3,6,4,5, displayed as "1234.56".
            varn::fLayoutDecimalPoint(c.position, e);
            EXPECT_EQ(e.caption(6), QString::fromLatin1(c.separator)) << int(from) << "->" << int(c.position);
            EXPECT_EQ(e.isElementEnabled(6), c.enabled) << int(from) << "->" << int(c.position);
            EXPECT_EQ(e.fontBold(6), c.bold) << int(from) << "->" << int(c.position);
            EXPECT_EQ(e.order(), c.order) << int(from) << "->" << int(c.position);
            EXPECT_EQ(e.value(), QStringLiteral("123456"));
            for (int place = 0; place < DigitLabelEditor::kElements; ++place) {
                // order() maps each display place to the element shown there. Each label sits one
                // label width further right, all on row 0.
                const int element = c.order[static_cast<std::size_t>(place)];
                EXPECT_EQ(e.leftTwips(element), place * DigitLabelEditor::kLabelWidthTwips);
                EXPECT_EQ(e.label(element)->y(), 0);
            }
        }
    }
}

TEST(DigitLabelEditor, LayoutIgnoresPositionsAboveThree)
{
    for (std::uint8_t position : { 4, 9, 255 }) {
        DigitLabelEditor e;
        varn::fLayoutDecimalPoint(3, e);
        frmMDI::bChange = false;
        // A position above 3 leaves the position-3 layout untouched and marks nothing as changed.
        varn::fLayoutDecimalPoint(position, e);
        EXPECT_EQ(e.caption(6), QStringLiteral("."));
        EXPECT_TRUE(e.fontBold(6));
        EXPECT_EQ(e.order(), (DigitLabelEditor::Order { 0, 1, 2, 6, 3, 4, 5 }));
        EXPECT_FALSE(frmMDI::bChange);
    }
}
