// The counter set of the timer/counter window: its panel defaults and the
// handlers of its option lists (stored bytes, the Up/Down output codes, the
// dual counter's ADD/SUB lists, output times, negative set values, the
// decimal point and the diagrams).
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "support/window_test.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::entries;
using testsupport::enabledMap;
using testsupport::shownDiagram;
using testsupport::WindowDriver;

namespace {

// Opens the counter window and picks list entries by text or position, as a user would, through
// WindowDriver. It then checks the shared n* setting bytes, the frmMDI::bChange mark, each row's
// digits, separator, order and enabled elements, and the diagram shown. kShortOutputs and
// kLongOutputs are the two contents the 1-stage and 2-stage output lists switch between: eight
// codes normally, twelve while an Up/Down input is chosen. Each test or loop pass closes its
// window with unloadSilently and flushDeletes before opening another. bChange is cleared just
// before the step whose marking is being checked.
const QStringList kShortOutputs = { "0 : N", "1 : F", "2 : C", "3 : R", "4 : K-1", "5 : P", "6 : Q", "7 : A" };
const QStringList kLongOutputs = kShortOutputs + QStringList { "8 : K-2", "9 : D", "10 : L", "11 : H" };

// Every open() uses model 778. The decimal point test sets nMacTypeCode itself, so it can reach a
// window with no function chosen.
class CounterSet : public testsupport::WindowTest {
protected:
    // A counter-series window showing `function`, settings unchanged.
    frmModeSetting_J4* open(int function) { return openUnchanged(778, function); }
};

} // namespace

TEST_F(CounterSet, DefaultsResetEveryPanelWhateverItsState)
{
    // Function 4 is the 2-stage panel, but the picks below reach every panel's lists;
    // SetDefaults_J4 must reset all of them, not just the shown one.
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    // Every panel away from its defaults.
    win.pickAt("cboCountInputMode_1st_J4", 3);
    win.pickAt("cboOutputMode_1st_J4", 10);
    win.pickAt("cboCountInputMode_2nd_J4", 2);
    win.pickAt("cboOutputMode_2nd_J4", 9);
    win.pickAt("cboCountInputMode_batch_J4", 1);
    win.pickAt("cboOutputMode_batch_J4", 5);
    win.pickAt("cboOutputMode_freq_J4", 2);
    win.pickAt("cboSampleAvg_freq_J4", 3);
    win.pickAt("cboDotAdj_Comm_J4", 3);
    win.pickAt("cboInputMethod_Comm_J4", 1);
    win.pickAt("cboKP_Comm_J4", 4);
    win.pickAt("cboMaxFreq_Comm_J4", 1);
    win.pickAt("cboSGWidth_Comm_J4", 1);
    for (DigitLabelEditor* row : { win.row("lblCounterSetting_1st_J4"), win.row("lblCounterSetting_2nd_1_J4"),
             win.row("lblCounterSetting_2nd_2_J4"), win.row("lblCounterSetting_batch_1_J4"),
             win.row("lblCounterSetting_batch_2_J4"), win.row("lblCounterSetting_freq_1_J4"),
             win.row("lblCounterSetting_freq_2_J4"), win.row("lblAuto2ZeroTime_freq_J4"),
             win.row("lblDelay2StartTime_freq_J4"), win.row("lblMagnification_Comm_J4"),
             win.row("lblHoldCounter_2nd_1_J4") })
        row->setValue(QStringLiteral("123456"));
    // The mark is cleared here, so the later check proves that SetDefaults_J4 itself marks the
    // settings changed.
    frmMDI::bChange = false;

    w->picMode_J4->SetDefaults_J4();

    for (platform::ListBox* l :
        { win.list("cboCountInputMode_1st_J4"), win.list("cboOutputMode_1st_J4"), win.list("cboCountInputMode_2nd_J4"),
            win.list("cboOutputMode_2nd_J4"), win.list("cboCountInputMode_batch_J4"),
            win.list("cboOutputMode_batch_J4"), win.list("cboOutputMode_freq_J4"), win.list("cboSampleAvg_freq_J4"),
            win.list("cboDotAdj_Comm_J4"), win.list("cboInputMethod_Comm_J4"), win.list("cboKP_Comm_J4"),
            win.list("cboMaxFreq_Comm_J4"), win.list("cboSGWidth_Comm_J4") })
        EXPECT_EQ(l->listIndex(), 0) << l->objectName().toStdString();
    // Thirteen stored bytes are checked, one per list reset above; each must be back to 0.
    for (std::uint8_t b : { nCountInputMode_1st_J4, nOutputMode_1st_J4, nCountInputMode_2nd_J4, nOutputMode_2nd_J4,
             nCountInputMode_batch_J4, nOutputMode_batch_J4, nOutputMode_freq_J4, nSampleAvg_freq_J4, nDotAdj_J4,
             nInputMethod_J4, nKPLevel_J4, nMaxFreq_J4, nSGWidth_J4 })
        EXPECT_EQ(b, 0);
    // Leaving the Up/Down inputs took codes 8..11 off the output lists.
    EXPECT_EQ(win.entries("cboOutputMode_1st_J4"), kShortOutputs);
    EXPECT_EQ(win.entries("cboOutputMode_2nd_J4"), kShortOutputs);
    EXPECT_TRUE(frmMDI::bChange);

    // enabled is the enabledMap string for the row: 'e' marks an enabled element and '-' a greyed
    // one.
    const struct {
        DigitLabelEditor* row;
        const char* value;
        const char* separator;
        bool bold;
        DigitLabelEditor::Order order;
        const char* enabled;
    } rows[] = {
        // Set values: a greyed, not bold "0" in front of six digits.
        { win.row("lblCounterSetting_1st_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction, "eeeeee-" },
        { win.row("lblCounterSetting_2nd_1_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction, "eeeeee-" },
        { win.row("lblCounterSetting_2nd_2_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction, "eeeeee-" },
        { win.row("lblCounterSetting_batch_1_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction,
            "eeeeee-" },
        { win.row("lblCounterSetting_batch_2_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction,
            "eeeeee-" },
        { win.row("lblCounterSetting_freq_1_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction, "eeeeee-" },
        { win.row("lblCounterSetting_freq_2_J4"), "000000", "0", false, DigitLabelEditor::kOrderNoFraction, "eeeeee-" },
        // Output times: only output 1 of the 2-stage counter is in use.
        { win.row("lblHoldCounter_1st_J4"), "000000", ".", true, DigitLabelEditor::kOrderThreeDecimals, "-------" },
        { win.row("lblHoldCounter_2nd_1_J4"), "000000", ".", true, DigitLabelEditor::kOrderThreeDecimals, "eeeeeee" },
        { win.row("lblHoldCounter_2nd_2_J4"), "000000", ".", true, DigitLabelEditor::kOrderThreeDecimals, "-------" },
        { win.row("lblHoldCounter_batch_J4"), "000000", ".", true, DigitLabelEditor::kOrderThreeDecimals, "-------" },
        { win.row("lblAuto2ZeroTime_freq_J4"), "009999", ".", true, DigitLabelEditor::kOrderTwoDecimals, "--eeeee" },
        { win.row("lblDelay2StartTime_freq_J4"), "000000", ".", true, DigitLabelEditor::kOrderTwoDecimals, "--eeeee" },
        { win.row("lblMagnification_Comm_J4"), "001000", ".", true, DigitLabelEditor::kOrderThreeDecimals, "eeeeeee" },
    };
    // Each row is checked for value, separator caption, boldness, digit order and enabled
    // elements. The row's name goes into every failure message.
    for (const auto& r : rows) {
        const std::string name = r.row->objectName().toStdString();
        EXPECT_EQ(r.row->value(), QString::fromLatin1(r.value)) << name;
        EXPECT_EQ(r.row->caption(DigitLabelEditor::kSeparator), QString::fromLatin1(r.separator)) << name;
        EXPECT_EQ(r.row->fontBold(DigitLabelEditor::kSeparator), r.bold) << name;
        EXPECT_EQ(r.row->order(), r.order) << name;
        EXPECT_EQ(enabledMap(r.row), QString::fromLatin1(r.enabled)) << name;
    }
}

// Both Up/Down-capable panels: entering an Up/Down input adds codes 8..11
// and keeps the output; leaving it brings a high code down to "7 : A"
// first (with the old input's diagram), then drops 8..11.
TEST_F(CounterSet, UpDownInputsOfferTheOutputCodesFromEightOn)
{
    for (int function : { 3, 4 }) {
        frmModeSetting_J4* w = open(function);
        const WindowDriver win(w);
        const bool first = function == 3;
        const QString input = first ? "cboCountInputMode_1st_J4" : "cboCountInputMode_2nd_J4";
        const QString output = first ? "cboOutputMode_1st_J4" : "cboOutputMode_2nd_J4";
        // These are references into the shared bytes, so the checks below read the live values the
        // handlers write.
        std::uint8_t& inputByte = first ? nCountInputMode_1st_J4 : nCountInputMode_2nd_J4;
        std::uint8_t& outputByte = first ? nOutputMode_1st_J4 : nOutputMode_2nd_J4;
        DigitLabelEditor* setValue
            = first ? win.row("lblCounterSetting_1st_J4") : win.row("lblCounterSetting_2nd_1_J4");

        // Starting from a Down input with output P at position 5, a code both lists hold, shows
        // that entering Up/Down keeps position 5.
        win.pick(input, "1 : Down");
        win.pick(output, "5 : P");
        frmMDI::bChange = false;
        win.pick(input, "2 : Up / Down  A");
        EXPECT_EQ(win.entries(output), kLongOutputs) << function;
        EXPECT_EQ(win.list(output)->listIndex(), 5) << function;
        EXPECT_EQ(inputByte, 2) << function;
        EXPECT_TRUE(frmMDI::bChange) << function;

        // Moving from one Up/Down input to the other must not append codes 8..11 again; the list
        // stays at 12.
        win.pick(input, "3 : Up / Down  B");
        EXPECT_EQ(win.list(output)->listCount(), 12) << "no second set of Up/Down codes";
        // Output L at position 10, plus a negative set value, sets up the leave. Position 10 does
        // not exist in the eight-entry list, so the output must fall to 7 : A, and the negative
        // value must be zeroed.
        win.pick(output, "10 : L");
        EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("620/image_0_2_A_1")) << function;
        setValue->setValue(QStringLiteral("-12345"));
        win.pick(input, "0 : Up");
        EXPECT_EQ(win.entries(output), kShortOutputs) << function;
        EXPECT_EQ(win.list(output)->listIndex(), 7) << function;
        EXPECT_EQ(outputByte, 7) << function;
        EXPECT_EQ(inputByte, 0) << function;
        EXPECT_EQ(setValue->value(), QStringLiteral("000000")) << "a negative value goes with the sign digit";
        EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("620/image_0_0_7_1")) << function;

        // The window is closed and deferred deletes are processed, so the next function opens a
        // fresh window.
        w->unloadSilently();
        flushDeletes();
    }

    // The 1-stage input handler does nothing at all for the entry shown.
    frmModeSetting_J4* w = open(3);
    const WindowDriver win(w);
    win.pickAt("cboCountInputMode_1st_J4", 2);
    frmMDI::bChange = false;
    // The byte is set to match the entry shown, so the handler finds no change and must neither
    // mark nor touch the output list.
    nCountInputMode_1st_J4 = 2;
    w->picMode_J4->cboCountInputMode_1st_J4_Click();
    EXPECT_FALSE(frmMDI::bChange);
    EXPECT_EQ(win.list("cboOutputMode_1st_J4")->listCount(), 12);
}

// Which output codes use an output time: the row is editable (000.500 when
// it read zero) or zeroed and greyed with its caption label.
TEST_F(CounterSet, OutputModesEnableOrClearTheOutputTimes)
{
    const struct {
        int function;
        int input;  // input position chosen first
        int output; // output position chosen
        const char* before; // digits of every output time before the choice
        const char* time;   // output time of the panel (output 2 of the 2-stage counter) afterwards
        bool timeEnabled;
        const char* time1; // output 1 of the 2-stage counter afterwards ("" elsewhere)
        bool time1Enabled;
    } cases[] = {
        { 3, 0, 2, "000000", "000500", true, "", false },
        { 3, 0, 2, "000123", "000123", true, "", false },
        { 3, 2, 8, "000000", "000500", true, "", false },
        { 3, 0, 1, "000123", "000000", false, "", false },
        { 3, 2, 9, "000123", "000000", false, "", false },
        { 4, 0, 0, "000123", "000000", false, "000123", true },
        { 4, 0, 5, "000000", "000500", true, "000000", true },
        { 4, 2, 8, "000000", "000500", true, "000500", true },
        { 4, 2, 11, "000123", "000000", false, "000000", false },
        { 6, 0, 7, "000000", "000500", true, "", false },
        { 6, 4, 8, "000000", "000500", true, "", false },
        { 6, 0, 1, "000123", "000000", false, "", false },
        { 6, 3, 10, "000123", "000000", false, "", false },
        { 7, 0, 8, "000000", "000500", true, "", false },
        { 7, 0, 9, "000123", "000000", false, "", false },
    };
    for (const auto& c : cases) {
        frmModeSetting_J4* w = open(c.function);
        const WindowDriver win(w);
        const std::string what
            = std::to_string(c.function) + " input " + std::to_string(c.input) + " output " + std::to_string(c.output);
        // Function 4 drives the 2-stage panel and 3 the 1-stage panel. Any other function, 6 or 7
        // here, drives the batch panel's lists, row and caption label.
        const QString input = c.function == 4 ? "cboCountInputMode_2nd_J4"
            : c.function == 3                 ? "cboCountInputMode_1st_J4"
                                              : "cboCountInputMode_batch_J4";
        const QString output = c.function == 4 ? "cboOutputMode_2nd_J4"
            : c.function == 3                  ? "cboOutputMode_1st_J4"
                                               : "cboOutputMode_batch_J4";
        DigitLabelEditor* time = c.function == 4 ? win.row("lblHoldCounter_2nd_2_J4")
            : c.function == 3                    ? win.row("lblHoldCounter_1st_J4")
                                                 : win.row("lblHoldCounter_batch_J4");
        QLabel* label = c.function == 4 ? win.label("lblOutputTime2_2nd_J4")
            : c.function == 3           ? win.label("lblOutputTime_J4_1st")
                                        : win.label("lblOutputTime_batch_J4");
        win.pickAt(input, c.input);
        // Start from another output, then the given digits.
        win.pickAt(output, c.output == 0 ? 1 : 0);
        for (DigitLabelEditor* t : { time, win.row("lblHoldCounter_2nd_1_J4") })
            t->setValue(QString::fromLatin1(c.before));

        // For example, function 3, input 0, output 2 from 000000 gives 000500, editable. From
        // 000123 it keeps 000123. Output 1 zeroes the row and greys it together with its label.
        win.pickAt(output, c.output);
        EXPECT_EQ(time->value(), QString::fromLatin1(c.time)) << what;
        EXPECT_EQ(enabledMap(time), c.timeEnabled ? QStringLiteral("eeeeeee") : QStringLiteral("-------")) << what;
        EXPECT_EQ(label->isEnabled(), c.timeEnabled) << what;
        // Only the 2-stage counter has a first output time. That row is judged by its value,
        // whether element 3 is enabled, and its label.
        if (c.function == 4) {
            EXPECT_EQ(win.row("lblHoldCounter_2nd_1_J4")->value(), QString::fromLatin1(c.time1)) << what;
            EXPECT_EQ(win.row("lblHoldCounter_2nd_1_J4")->isElementEnabled(3), c.time1Enabled) << what;
            EXPECT_EQ(win.label("lblOutputTime1_2nd_J4")->isEnabled(), c.time1Enabled) << what;
        }
        w->unloadSilently();
        flushDeletes();
    }
}

TEST_F(CounterSet, ANegativeSetValueLastsOnlyWhileTheOutputCodeIsEightOrMore)
{
    frmModeSetting_J4* w = open(4);
    const WindowDriver win(w);
    win.pickAt("cboCountInputMode_2nd_J4", 2);
    // Code 8 lets both 2-stage rows take a sign. Moving to 10 keeps -00012 and -99999, while
    // moving to 3 zeroes both rows.
    win.pickAt("cboOutputMode_2nd_J4", 8);
    win.row("lblCounterSetting_2nd_1_J4")->setValue(QStringLiteral("-00012"));
    win.row("lblCounterSetting_2nd_2_J4")->setValue(QStringLiteral("-99999"));
    win.pickAt("cboOutputMode_2nd_J4", 10);
    EXPECT_EQ(win.row("lblCounterSetting_2nd_1_J4")->value(), QStringLiteral("-00012"));
    EXPECT_EQ(win.row("lblCounterSetting_2nd_2_J4")->value(), QStringLiteral("-99999"));
    win.pickAt("cboOutputMode_2nd_J4", 3);
    EXPECT_EQ(win.row("lblCounterSetting_2nd_1_J4")->value(), QStringLiteral("000000"));
    EXPECT_EQ(win.row("lblCounterSetting_2nd_2_J4")->value(), QStringLiteral("000000"));

    // The batch value is no signed set value and keeps its digits.
    w->mFuncModeSelect_Click(6);
    win.pickAt("cboCountInputMode_batch_J4", 2);
    win.pickAt("cboOutputMode_batch_J4", 9);
    win.row("lblCounterSetting_batch_1_J4")->setValue(QStringLiteral("-00500"));
    win.row("lblCounterSetting_batch_2_J4")->setValue(QStringLiteral("000700"));
    // Dropping from code 9 to 2 zeroes the negative batch_1 row. batch_2, which held no sign,
    // keeps 000700.
    win.pickAt("cboOutputMode_batch_J4", 2);
    EXPECT_EQ(win.row("lblCounterSetting_batch_1_J4")->value(), QStringLiteral("000000"));
    EXPECT_EQ(win.row("lblCounterSetting_batch_2_J4")->value(), QStringLiteral("000700"));
}

TEST_F(CounterSet, TheDualCounterSwitchesBetweenAddAndSub)
{
    frmModeSetting_J4* w = open(7);
    const WindowDriver win(w);
    // The picture is cleared first, so the check after the input pick proves that the pick drew
    // the diagram.
    w->Image_Output_A->clearPicture();

    // Input 1 (SUB) swaps in a four-entry list whose positions store codes 8..11. Position 0
    // stores 8, and the output time starts at 000500, editable.
    win.pickAt("cboCountInputMode_batch_J4", 1);
    EXPECT_EQ(win.entries("cboOutputMode_batch_J4"), (QStringList { "0 : K-2", "1 : D", "2 : L", "3 : H" }));
    EXPECT_EQ(win.list("cboOutputMode_batch_J4")->listIndex(), 0);
    EXPECT_EQ(nCountInputMode_batch_J4, 1);
    EXPECT_EQ(nOutputMode_batch_J4, 8);
    EXPECT_EQ(win.row("lblHoldCounter_batch_J4")->value(), QStringLiteral("000500"));
    EXPECT_EQ(enabledMap(win.row("lblHoldCounter_batch_J4")), QStringLiteral("eeeeeee"));
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("620/image_3_0_0_1"));

    // Position 1 stores code 9, which has no output time; the row is zeroed and its label greyed.
    win.pickAt("cboOutputMode_batch_J4", 1);
    EXPECT_EQ(nOutputMode_batch_J4, 9);
    EXPECT_EQ(win.row("lblHoldCounter_batch_J4")->value(), QStringLiteral("000000"));
    EXPECT_FALSE(win.label("lblOutputTime_batch_J4")->isEnabled());

    // The entry shown, chosen again: the code stays 9, nothing to mark.
    frmMDI::bChange = false;
    w->picMode_J4->cboOutputMode_batch_J4_Click();
    EXPECT_EQ(nOutputMode_batch_J4, 9);
    EXPECT_FALSE(frmMDI::bChange);

    // Back at ADD the list has twelve entries again, the last being "11 : H " with a trailing
    // space as it stands. Position 0 stores code 0, with the output time greyed.
    win.pickAt("cboCountInputMode_batch_J4", 0);
    EXPECT_EQ(win.list("cboOutputMode_batch_J4")->listCount(), 12);
    EXPECT_EQ(win.list("cboOutputMode_batch_J4")->list(11), QStringLiteral("11 : H "));
    EXPECT_EQ(win.list("cboOutputMode_batch_J4")->listIndex(), 0);
    EXPECT_EQ(nCountInputMode_batch_J4, 0);
    EXPECT_EQ(nOutputMode_batch_J4, 0);
    EXPECT_EQ(enabledMap(win.row("lblHoldCounter_batch_J4")), QStringLiteral("-------"));
}

TEST_F(CounterSet, TheDecimalPointLaysOutTheSetValuesOfTheCurrentFunction)
{
    const struct {
        int function;
        std::vector<const char*> laidOut;
    } cases[] = {
        { 3, { "lblCounterSetting_1st_J4" } },
        { 4, { "lblCounterSetting_2nd_1_J4", "lblCounterSetting_2nd_2_J4" } },
        { 6, { "lblCounterSetting_batch_1_J4" } },
        { 7, { "lblCounterSetting_batch_1_J4" } },
        { 8, { "lblCounterSetting_freq_1_J4", "lblCounterSetting_freq_2_J4" } },
        { -1, {} }, // no function chosen yet: only the byte changes
    };
    for (const auto& c : cases) {
        // nMacTypeCode is set before showWindow, so the window opens for model 778. The -1 case
        // chooses no function, so the dot pick only stores the byte.
        nMacTypeCode = 778;
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        const WindowDriver win(w);
        if (c.function > 0)
            w->mFuncModeSelect_Click(c.function);
        win.pickAt("cboDotAdj_Comm_J4", 2);
        EXPECT_EQ(nDotAdj_J4, 2);
        // Only the current function's set value rows switch to two decimals with a '.' separator;
        // every other row keeps no fraction and the '0' separator. For example, function 4 lays
        // out both 2-stage rows, while function 7 lays out batch_1 but not batch_2.
        for (DigitLabelEditor* row : { win.row("lblCounterSetting_1st_J4"), win.row("lblCounterSetting_2nd_1_J4"),
                 win.row("lblCounterSetting_2nd_2_J4"), win.row("lblCounterSetting_batch_1_J4"),
                 win.row("lblCounterSetting_batch_2_J4"), win.row("lblCounterSetting_freq_1_J4"),
                 win.row("lblCounterSetting_freq_2_J4") }) {
            const bool expected = std::find_if(c.laidOut.begin(), c.laidOut.end(), [row](const char* n) {
                return row->objectName() == QLatin1String(n);
            }) != c.laidOut.end();
            EXPECT_EQ(row->order(),
                expected ? DigitLabelEditor::kOrderTwoDecimals : DigitLabelEditor::kOrderNoFraction)
                << c.function << " " << row->objectName().toStdString();
            EXPECT_EQ(row->caption(DigitLabelEditor::kSeparator), expected ? QStringLiteral(".") : QStringLiteral("0"))
                << c.function << " " << row->objectName().toStdString();
        }
        w->unloadSilently();
        flushDeletes();
    }
}

TEST_F(CounterSet, OtherListsStoreTheirPositionAndMarkOnlyAChange)
{
    frmModeSetting_J4* w = open(8);
    const WindowDriver win(w);
    const struct {
        const char* list;
        std::function<void()> handler;
        const std::uint8_t* byte;
        int position;
    } lists[] = {
        { "cboInputMethod_Comm_J4", [w] { w->picMode_J4->cboInputMethod_Comm_J4_Click(); }, &nInputMethod_J4, 1 },
        { "cboKP_Comm_J4", [w] { w->picMode_J4->cboKP_Comm_J4_Click(); }, &nKPLevel_J4, 4 },
        { "cboMaxFreq_Comm_J4", [w] { w->picMode_J4->cboMaxFreq_Comm_J4_Click(); }, &nMaxFreq_J4, 1 },
        { "cboSGWidth_Comm_J4", [w] { w->picMode_J4->cboSGWidth_Comm_J4_Click(); }, &nSGWidth_J4, 1 },
        { "cboSampleAvg_freq_J4", [w] { w->picMode_J4->cboSampleAvg_freq_J4_Click(); }, &nSampleAvg_freq_J4, 3 },
        { "cboOutputMode_freq_J4", [w] { w->picMode_J4->cboOutputMode_freq_J4_Click(); }, &nOutputMode_freq_J4, 1 },
    };
    // A real pick stores the position in the list's byte and marks a change. Calling the handler
    // again with the same entry must leave both the byte and the mark alone.
    for (const auto& l : lists) {
        const std::string name = l.list;
        frmMDI::bChange = false;
        win.pickAt(l.list, l.position);
        EXPECT_EQ(*l.byte, l.position) << name;
        EXPECT_TRUE(frmMDI::bChange) << name;
        frmMDI::bChange = false;
        l.handler();
        EXPECT_EQ(*l.byte, l.position) << name;
        EXPECT_FALSE(frmMDI::bChange) << name;
    }
    EXPECT_EQ(shownDiagram(w->Image_Output_A), QStringLiteral("620/image_4_0_1_1"));

    // The batch input list outside the batch and dual counters: only the
    // mark; the byte and the output list stay.
    w->mFuncModeSelect_Click(3);
    frmMDI::bChange = false;
    win.pickAt("cboCountInputMode_batch_J4", 2);
    EXPECT_TRUE(frmMDI::bChange);
    // Outside the batch and dual counters, the batch input byte stays at 0 and the batch output
    // list keeps its eight entries; only the change mark is set.
    EXPECT_EQ(nCountInputMode_batch_J4, 0);
    EXPECT_EQ(win.list("cboOutputMode_batch_J4")->listCount(), 8);
}
