// The counter set's body of the settings image: the bytes the writer
// produces, Open of those files through the main window (the window shows
// the same settings and saves the same bytes again), and files the loader
// refuses with nothing left open.
#include "base/errors.h"
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/strings.h"
#include "support/window_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace varn;
using testsupport::flushDeletes;
using testsupport::bytesOf;
using testsupport::imageWith;
using testsupport::WindowDriver;

namespace {

// The counter set as the window shows it: every list's entry, every digit
// row's captions with its separator, the function and key protection.
std::map<QString, QString> shownCounterSet(const WindowDriver& win)
{
    // Maps each object name to "index text" for every list under picMode_J4 and to "value
    // separator-caption" for fourteen digit rows, plus function and key-protection entries, so
    // that a mismatch shows which control differs.
    std::map<QString, QString> out;
    for (const platform::ListBox* l : win.widget("picMode_J4")->findChildren<platform::ListBox*>())
        out[l->objectName()] = QString::number(l->listIndex()) + QLatin1Char(' ') + l->currentText();
    for (const DigitLabelEditor* d : { win.row("lblMagnification_Comm_J4"), win.row("lblCounterSetting_1st_J4"),
             win.row("lblHoldCounter_1st_J4"), win.row("lblCounterSetting_2nd_1_J4"),
             win.row("lblCounterSetting_2nd_2_J4"), win.row("lblHoldCounter_2nd_1_J4"),
             win.row("lblHoldCounter_2nd_2_J4"), win.row("lblCounterSetting_batch_1_J4"),
             win.row("lblCounterSetting_batch_2_J4"), win.row("lblHoldCounter_batch_J4"),
             win.row("lblCounterSetting_freq_1_J4"), win.row("lblCounterSetting_freq_2_J4"),
             win.row("lblAuto2ZeroTime_freq_J4"), win.row("lblDelay2StartTime_freq_J4") })
        out[d->objectName()] = d->value() + QLatin1Char(' ') + d->caption(DigitLabelEditor::kSeparator);
    out[QStringLiteral("function")] = QString::number(nFuncMode);
    out[QStringLiteral("key protection")]
        = win.menuItem("mKP")->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    return out;
}

// Plain window fixture; each test opens and unloads its own windows.
class CounterBody : public testsupport::WindowTest { };

} // namespace

// Settings made in the window, the bytes they give, and the same settings
// after Open of the file: shown alike and saved to the same bytes.
TEST_F(CounterBody, SavedSettingsComeBackByteForByte)
{
    // Each case edits a window, expects the exact counter image, then reopens that image from a
    // file and compares both the shown set and a second save.
    const struct {
        const char* what;
        int macTypeCode;
        int function;
        std::function<void(const WindowDriver&)> edit;
        QByteArray expected;
    } cases[] = {
        { "dual counter", 778, 7,
            [](const WindowDriver& win) {
                // Level "KP-2" is stored as '1' at 10; decimal index 2 at 11, PNP '1' at 12,
                // counting speed at 19, key protection at 21.
                win.pick("cboKP_Comm_J4", "KP-2");
                win.pickAt("cboDotAdj_Comm_J4", 2);
                win.pick("cboInputMethod_Comm_J4", "PNP");
                win.pickAt("cboMaxFreq_Comm_J4", 1);
                win.choose("mKP");
                // SUB input '1' at 131; output code 11 is written as the hexadecimal digit 'B' at
                // 132, the set value at 141..146.
                win.pick("cboCountInputMode_batch_J4", "1:SUB");
                win.pick("cboOutputMode_batch_J4", "3 : H"); // code 11
                win.row("lblCounterSetting_batch_1_J4")->setValue(QStringLiteral("-00125"));
            },
            imageWith("030A",
                { { 10, "121" }, { 13, "001000" }, { 19, "1" }, { 21, "1" }, { 31, "7" }, { 131, "1B" },
                    { 141, "-00125" }, { 186, "9999" } }) },
        { "1-stage counter", 778, 3,
            [](const WindowDriver& win) {
                // Level 3, decimal 3 and input 0 give "330" at 10; the 002500 at 13 replaces the
                // 001000 of the other cases, and signal width goes to 20.
                win.pickAt("cboKP_Comm_J4", 3);
                win.pickAt("cboDotAdj_Comm_J4", 3);
                win.row("lblMagnification_Comm_J4")->setValue(QStringLiteral("002500"));
                win.pickAt("cboSGWidth_Comm_J4", 1);
                // Input mode 4 and output code 8 give "48" at 32..33; output time at 36..41, set
                // value at 42..47.
                win.pickAt("cboCountInputMode_1st_J4", 4);
                win.pick("cboOutputMode_1st_J4", "8 : K-2"); // output time 000.500
                win.row("lblHoldCounter_1st_J4")->setValue(QStringLiteral("001250"));
                win.row("lblCounterSetting_1st_J4")->setValue(QStringLiteral("-12345"));
            },
            imageWith("030A",
                { { 10, "330" }, { 13, "002500" }, { 20, "1" }, { 31, "3" }, { 32, "48" }, { 36, "001250" },
                    { 42, "-12345" }, { 186, "9999" } }) },
        { "tachometer", 778, 8,
            [](const WindowDriver& win) {
                // Output mode 3 at 181 and averaging 3 at 183; auto-zero time, delay, set value 1
                // and set value 2 fill 184..207 in six-digit groups.
                win.pickAt("cboKP_Comm_J4", 4);
                win.pickAt("cboDotAdj_Comm_J4", 1);
                win.pickAt("cboInputMethod_Comm_J4", 1);
                win.pick("cboMaxFreq_Comm_J4", "10K Hz");
                win.choose("mKP");
                win.pickAt("cboOutputMode_freq_J4", 3);
                win.pickAt("cboSampleAvg_freq_J4", 3);
                win.row("lblAuto2ZeroTime_freq_J4")->setValue(QStringLiteral("001234"));
                win.row("lblDelay2StartTime_freq_J4")->setValue(QStringLiteral("000150"));
                win.row("lblCounterSetting_freq_1_J4")->setValue(QStringLiteral("012345"));
                win.row("lblCounterSetting_freq_2_J4")->setValue(QStringLiteral("000987"));
            },
            imageWith("030A",
                { { 10, "411" }, { 19, "1" }, { 21, "1" }, { 31, "8" }, { 13, "001000" }, { 181, "3" },
                    { 183, "3" }, { 184, "001234000150012345000987" } }) },
        { "batch counter of the combined instrument", 1034, 6,
            [](const WindowDriver& win) {
                // Input mode 2 and output code 10 give "2A" at 131..132; the two batch values sit
                // back to back at 141..152.
                win.pickAt("cboCountInputMode_batch_J4", 2);
                win.pick("cboOutputMode_batch_J4", "10 : L"); // no output time
                win.row("lblCounterSetting_batch_1_J4")->setValue(QStringLiteral("-00042"));
                win.row("lblCounterSetting_batch_2_J4")->setValue(QStringLiteral("000250"));
            },
            imageWith("040A",
                { { 13, "001000" }, { 31, "6" }, { 131, "2A" }, { 141, "-00042000250" }, { 186, "9999" } }) },
    };
    for (const auto& c : cases) {
        frmModeSetting_J4* w = openWindow(c.macTypeCode, c.function);
        c.edit(WindowDriver(w));
        ASSERT_EQ(fSaveSetting_J4(), 0) << c.what;
        EXPECT_EQ(bytesOf(nSettingImage), c.expected) << c.what;
        // Captured before unloading, so the comparison after Open is against what the edited
        // window showed.
        const auto shown = shownCounterSet(WindowDriver(w));
        const QString path = writeFile(QStringLiteral("%1.kvz").arg(c.function), bytesOf(nSettingImage));
        w->unloadSilently();
        flushDeletes();
        // Zeroing the image makes the second save prove its bytes, rather than passing on bytes
        // left by the first.
        nSettingImage.fill(0);
        ui->clear();

        openFile(path);
        w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_TRUE(ui->messages().isEmpty()) << c.what << ": " << ui->texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(nMacTypeCode, c.macTypeCode) << c.what;
        EXPECT_EQ(shownCounterSet(WindowDriver(w)), shown) << c.what;
        EXPECT_FALSE(frmMDI::bChange) << c.what;
        ASSERT_EQ(fSaveSetting_J4(), 0) << c.what;
        EXPECT_EQ(bytesOf(nSettingImage), c.expected) << c.what << ": saved again";

        w->unloadSilently();
        flushDeletes();
    }
}

// A file whose body holds anything its layout does not allow is refused
// with the caller's code, before the window is touched.
TEST_F(CounterBody, FilesTheLayoutDoesNotAllowAreRefusedWithNothingOpen)
{
    // A valid dual counter with SUB and output "3 : H".
    const QByteArray valid = imageWith("030A", { { 31, "7" }, { 131, "1B" }, { 141, "-00125" } });
    const struct {
        const char* what;
        int pos;
        const char* text;
        const char* model;
    } cases[] = {
        { "no function", 31, "-", "030A" },
        { "a timer function", 31, "2", "030A" },
        { "function 9", 31, "9", "030A" },
        { "a hexadecimal letter in the prescale", 15, "A", "030A" },
        { "a sign in the prescale", 13, "-", "030A" },
        { "a prescale letter, combined instrument", 18, "F", "040A" },
        { "a SUB output below 8", 132, "7", "030A" },
        { "a SUB output beyond 11", 132, "C", "030A" },
        { "a dual counter input beyond SUB", 131, "2", "030A" },
        { "key-protect level KP-6", 10, "5", "030A" },
        { "decimal point 4", 11, "4", "030A" },
        { "input type 2", 12, "2", "030A" },
        { "counting speed 2", 19, "2", "030A" },
        { "signal width 2", 20, "2", "030A" },
        { "key protection 2", 21, "2", "030A" },
        { "key protection blank", 21, " ", "030A" },
        { "1-stage input 5", 32, "5", "030A" },
        { "an Up/Down output without an Up/Down input", 33, "8", "030A" },
        { "2-stage output 12", 81, "2C", "030A" },
        { "a lower-case output code", 81, "2b", "030A" },
        { "tachometer output 4", 181, "4", "030A" },
        { "averaging 4", 183, "4", "030A" },
        { "a letter in an output time", 36, "A", "030A" },
        { "a sign in an output time", 135, "-", "030A" },
        { "a sign behind the first digit", 142, "-", "030A" },
        { "a sign with an output code below 8", 42, "-", "030A" },
        { "a sign in the batch value", 147, "-", "030A" },
        { "a sign in a tachometer set value", 196, "-", "030A" },
        { "a point in the auto-zero time", 186, ".", "030A" },
    };
    // The expected text comes from the same error table the loader uses.
    const QString refused = fErrMessage(kErrOpenFile).text;
    for (const auto& c : cases) {
        QByteArray bytes = valid;
        // The model text lives at 4..7 and is set before the cell under test is patched.
        bytes.replace(4, 4, c.model);
        bytes.replace(c.pos, static_cast<qsizetype>(qstrlen(c.text)), c.text);
        const QString path = writeFile(QStringLiteral("refused.kvz"), bytes);
        ui->clear();
        StatusBar1().setText(kPanelProgress, QString());

        openFile(path);
        flushDeletes();
        ASSERT_EQ(ui->messages().size(), 1) << c.what;
        EXPECT_EQ(ui->messages()[0].text, refused) << c.what;
        EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Error")) << c.what;
        EXPECT_EQ(frmModeSetting_J4::instance(), nullptr) << c.what;
        EXPECT_EQ(StatusBar1().text(kPanelProgress), platform::LoadResString(248)) << c.what;
        EXPECT_FALSE(frmMDI::bChange) << c.what;
    }

    // The untouched file opens, and an upload record is refused with the
    // upload's code.
    openFile(writeFile(QStringLiteral("valid.kvz"), valid));
    ASSERT_NE(frmModeSetting_J4::instance(), nullptr);
    // The valid file's 'B' at 132 loads as output mode 11.
    EXPECT_EQ(nOutputMode_batch_J4, 11);
    frmModeSetting_J4::instance()->unloadSilently();
    flushDeletes();
    SettingsImage record {};
    QByteArray bad = valid;
    // A hexadecimal letter in the prescale, one of the refused cases above.
    bad[15] = 'B';
    std::copy(bad.begin(), bad.end(), record.begin());
    // An upload record with that fault returns the code the caller passed, and no window is
    // created.
    EXPECT_EQ(fLoadSetting_J4(record, kErrUpload), kErrUpload);
    EXPECT_EQ(frmModeSetting_J4::instance(), nullptr);
}

TEST_F(CounterBody, WriterStoresTheFunctionDigitAndFailsOnAnEmptyCaption)
{
    frmModeSetting_J4* w = openWindow(778);
    const WindowDriver win(w);
    // No function chosen yet.
    ASSERT_EQ(fSaveSetting_J4(), 0);
    // No function chosen gives '-' at 31; the first eight bytes are the header, with the model
    // text "030A" at 4..7.
    EXPECT_EQ(nSettingImage[31], '-');
    EXPECT_EQ(bytesOf(nSettingImage).left(8), QByteArray("0100030A"));

    w->mFuncModeSelect_Click(5);
    // Emptying a caption on a tachometer row fails the save with kErrSaveFile although function 5
    // is the one shown.
    win.row("lblCounterSetting_freq_2_J4")->setCaption(4, QString());
    EXPECT_EQ(fSaveSetting_J4(), kErrSaveFile);
}
