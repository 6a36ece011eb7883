// Compare, and the round trip download, upload, compare for every function
// of the timer series, the counter series and the combined instrument,
// against the simulated instrument through the real windows.
#include "core/frmMDI.h"
#include "base/shared_state.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/strings.h"
#include "support/transfer_test.h"
#include "transfer/compare.h"
#include "transfer/frmWriteProcess1.h"

#include <QAction>
#include <gtest/gtest.h>

#include <functional>

using namespace varn;
using namespace testsupport;

namespace {

// Runs each compare through the window's Compare click against a simulated instrument supplied by
// TransferTest. It checks the boxes shown, the status bar's progress panel, the port state and the
// registers read. The fixture records every message box together with whether the progress window
// was visible when the box was reported, so a test can tell the link's boxes from the compare's
// own. download() writes the window's settings to the instrument first, so a later compare has
// something to match. readPositions() tells the round trip which record positions an upload fills.
// Each test picks a simulator family with instrument() before opening a window, and the looping
// tests close each window before the next case opens one.
const QString kSame = QStringLiteral("Compare completed ! The programs are the same.");

class Compare : public TransferTest {
protected:
    // The base SetUp runs first, then the hook is installed. The hook fires as each box is
    // reported, so visibleProgress() sees the progress window as it stood at that moment, not
    // after the box was dismissed.
    void SetUp() override
    {
        TransferTest::SetUp();
        ui->whileShown = [this](const ShownMessage& m) { boxes.push_back({ m.text, visibleProgress() }); };
    }

    static bool visibleProgress()
    {
        // A box shown before any write-process window exists, or after it has gone, counts as
        // "alone" (false).
        frmWriteProcess1* p = frmWriteProcess1::running();
        return p && p->isVisible();
    }

    // The compare's own boxes (its answer, and codes 4, 20, 23, 24) come up
    // with the progress window out of sight; a failed read's message is the
    // link's and comes up over it.
    bool hiddenBeforeAnswer() const
    {
        static const QStringList overIt = { QStringLiteral("Time out !"), QStringLiteral("ILLEGAL DATA ADDRESS!") };
        bool right = true;
        // Each box must sit over the progress window exactly when its text is in overIt. For
        // example, "Time out !" recorded with over == false fails with "came up alone". Every
        // mismatch is reported separately rather than stopping at the first one.
        for (const auto& [text, over] : boxes)
            if (over != overIt.contains(text)) {
                ADD_FAILURE() << text.toStdString() << (over ? " came up over the progress window" : " came up alone");
                right = false;
            }
        return right;
    }

    void compare(frmModeSetting_J4* w)
    {
        // Both the scripted messages and boxes are cleared, so expectAnswer and hiddenBeforeAnswer
        // judge only this compare's boxes.
        ui->clear();
        boxes.clear();
        w->mCompare_Click();
    }

    void download(frmModeSetting_J4* w)
    {
        ui->clear();
        w->mDownload_Click();
        // A fatal assertion here returns only from this helper; the calling test keeps running
        // after gtest records the failure.
        ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
    }

    void expectAnswer(const QString& text)
    {
        // A finished compare shows exactly one box. Its title and buttons are checked only when a
        // box was recorded, so a missing box fails on the texts check alone.
        EXPECT_EQ(ui->texts(), QStringList { text });
        if (!ui->messages().isEmpty()) {
            EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Compare"));
            EXPECT_EQ(ui->messages()[0].buttons, platform::MsgButtons::Ok);
        }
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("The settings are compared completely!"));
        // The port must be closed once the answer is given, whether the programs match or not.
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(hiddenBeforeAnswer());
    }

    void expectFailed(frmModeSetting_J4* w, const QStringList& messages)
    {
        EXPECT_EQ(ui->texts(), messages);
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to compare the settings!"));
        EXPECT_FALSE(fPortOpen());
        // A failed compare must leave the window usable: its Compare item and the frame's Download
        // button enabled, and the same window still the current instance.
        EXPECT_TRUE(w->mCompare->isEnabled());
        EXPECT_TRUE(mdi->button(QStringLiteral("Download"))->isEnabled());
        EXPECT_EQ(frmModeSetting_J4::instance(), w);
    }

    // Each box of the last compare: its text, and whether the progress
    // window was in sight.
    std::vector<std::pair<QString, bool>> boxes;
};

// For example, different("Set Value") gives "Program different :Set Value", with no space after
// the colon.
QString different(const char* name) { return QStringLiteral("Program different :") + QString::fromLatin1(name); }

// Inclusive bounds on both ends: { 31, 31 } is the single position 31.
struct Range {
    int first;
    int last;
};

// The record positions a function's upload fills (its body and the common
// positions); the rest of the body belongs to the other functions of the
// set, which the instrument may hold too but the upload does not read.
std::vector<Range> readPositions(int model, int function)
{
    // Model 522, and model 1034 in functions 0 to 2, use the short common block 0..13 plus
    // position 31, and one body range indexed by function. For example, function 1 gives 81..96.
    // The function must be 0..2 here because own has three entries.
    if (model == 522 || (model == 1034 && function <= 2)) {
        const Range own[] = { { 32, 52 }, { 81, 96 }, { 121, 135 } };
        return { { 0, 13 }, { 31, 31 }, own[function] };
    }
    // Every other case uses the wider common block 0..21 plus 31. Functions 3 and 5 share 32..47,
    // and 6 and 7 share 131..152. Any other function, 8 for instance, takes 181..207.
    std::vector<Range> out { { 0, 21 }, { 31, 31 } };
    switch (function) {
    case 3:
    case 5: out.push_back({ 32, 47 }); break;
    case 4: out.push_back({ 81, 108 }); break;
    case 6:
    case 7: out.push_back({ 131, 152 }); break;
    default: out.push_back({ 181, 207 }); break;
    }
    return out;
}

} // namespace

// Download a settings file, upload it back: the record is the file's bytes
// wherever the upload reads them; then the compare finds no difference.
TEST_F(Compare, ARoundTripOfEveryFunctionComesBackAsTheFileAndComparesTheSame)
{
    // Each trip names the model and function the window opens in, the simulator family to attach,
    // and edits that move settings off their defaults, so the bytes carried through the round trip
    // are not just the unchanged ones.
    struct Trip {
        int model;
        int function;
        varnsim::Family family;
        std::function<void(frmModeSetting_J4*)> edit;
    };
    // A leading '-' in the digits gives a negative value, as in the counter cases below.
    const auto set = [](DigitLabelEditor* row, const char* digits) { row->setValue(QString::fromLatin1(digits)); };
    const Trip trips[] = {
        { 522, 0, varnsim::Family::J2, [&](frmModeSetting_J4* w) {
             w->picMode_J2->cboTimerRange_A_J2->setListIndex(1);
             w->picMode_J2->cboOutputMode_A_J2->setListIndex(3);
             w->picMode_J2->cboTimerDirection_A_J2->setListIndex(1);
             set(w->picMode_J2->lblTimerSetting_A_J2, "012345");
             set(w->picMode_J2->lblHoldTime_A_J2, "000150");
             w->picMode_J2->cboKP_All_J2->setListIndex(3);
         } },
        { 522, 1, varnsim::Family::J2, [&](frmModeSetting_J4* w) {
             w->picMode_J2->cboTimerRangeOFF_B_J2->setListIndex(2);
             w->picMode_J2->cboOutputMode_B_J2->setListIndex(1);
             set(w->picMode_J2->lblSettingValueOFF_B_J2, "000777");
             set(w->picMode_J2->lblSettingValueON_B_J2, "001234");
         } },
        { 522, 2, varnsim::Family::J2, [&](frmModeSetting_J4* w) {
             w->picMode_J2->cboSettingMode_C_J2->setListIndex(1);
             set(w->picMode_J2->lblSV1_C_J2, "000100");
             set(w->picMode_J2->lblSV2_C_J2, "000200");
         } },
        { 1034, 0, varnsim::Family::J6, [&](frmModeSetting_J4* w) {
             w->picMode_J2->cboOutputMode_A_J2->setListIndex(9);
             set(w->picMode_J2->lblTimerSetting_A_J2, "000900");
             set(w->picMode_J2->lblDutyRatio_A_J2, "000075");
             w->mKP_Click();
         } },
        { 778, 3, varnsim::Family::J4, [&](frmModeSetting_J4* w) {
             w->picMode_J4->cboCountInputMode_1st_J4->setListIndex(2);
             w->picMode_J4->cboOutputMode_1st_J4->setListIndex(9);
             set(w->picMode_J4->lblCounterSetting_1st_J4, "-00321");
             w->picMode_J4->cboDotAdj_Comm_J4->setListIndex(2);
             set(w->picMode_J4->lblMagnification_Comm_J4, "002500");
         } },
        { 778, 4, varnsim::Family::J4, [&](frmModeSetting_J4* w) {
             w->picMode_J4->cboCountInputMode_2nd_J4->setListIndex(3);
             w->picMode_J4->cboOutputMode_2nd_J4->setListIndex(8);
             set(w->picMode_J4->lblCounterSetting_2nd_1_J4, "000111");
             set(w->picMode_J4->lblCounterSetting_2nd_2_J4, "-00222");
             set(w->picMode_J4->lblHoldCounter_2nd_2_J4, "000300");
         } },
        { 778, 5, varnsim::Family::J4, [&](frmModeSetting_J4* w) { set(w->picMode_J4->lblCounterSetting_1st_J4, "054321"); } },
        { 1034, 6, varnsim::Family::J6, [&](frmModeSetting_J4* w) {
             set(w->picMode_J4->lblCounterSetting_batch_1_J4, "000050");
             set(w->picMode_J4->lblCounterSetting_batch_2_J4, "000007");
         } },
        { 1034, 7, varnsim::Family::J6, [&](frmModeSetting_J4* w) {
             w->picMode_J4->cboCountInputMode_batch_J4->setListIndex(1); // SUB
             set(w->picMode_J4->lblCounterSetting_batch_1_J4, "000432");
         } },
        { 1034, 8, varnsim::Family::J6, [&](frmModeSetting_J4* w) {
             w->picMode_J4->cboOutputMode_freq_J4->setListIndex(2);
             w->picMode_J4->cboSampleAvg_freq_J4->setListIndex(3);
             set(w->picMode_J4->lblAuto2ZeroTime_freq_J4, "001234");
             set(w->picMode_J4->lblCounterSetting_freq_1_J4, "001500");
         } },
    };
    for (const Trip& t : trips) {
        SCOPED_TRACE(std::to_string(t.model) + " function " + std::to_string(t.function));
        varnsim::Simulator& s = instrument(t.family);
        frmModeSetting_J4* w = openUnchanged(t.model, t.function);
        t.edit(w);
        // buildSettingImage returns 0 on success and fills nSettingImage; those bytes become the
        // file written next.
        ASSERT_EQ(w->buildSettingImage(), 0);
        const QByteArray file = bytesOf(nSettingImage);
        const QString path = writeFile(QStringLiteral("trip.kvz"), file);
        // The edited window is closed and the file reopened, so the download sends what was read
        // from disk. w is fetched again because the old window is gone.
        closeWindow();
        openFile(path);
        w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        download(w);
        // The window is closed before the frame's Upload runs; afterwards w is fetched again from
        // instance().
        closeWindow();

        ui->clear();
        mdi->mUpload_Click();
        ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are read completely!") });
        const QByteArray record = bytesOf(nUploadBuf);
        // Every position of the upload record is checked. Inside a read range it must equal the
        // file's byte; anywhere else it must still hold the character '0'. For example, for model
        // 522, function 1, position 85 must match the file and position 40 must be '0'.
        for (int pos = 0; pos < kSettingImageSize; ++pos) {
            bool read = false;
            for (const Range& r : readPositions(t.model, t.function))
                read = read || (pos >= r.first && pos <= r.last);
            if (read)
                EXPECT_EQ(record.at(pos), file.at(pos)) << "position " << pos;
            else
                EXPECT_EQ(record.at(pos), '0') << "position " << pos;
        }

        w = frmModeSetting_J4::instance();
        ASSERT_NE(w, nullptr);
        compare(w);
        expectAnswer(kSame);
        // The compare must wait for each reply before sending the next request; the simulator
        // counts any request that arrived while another was still pending.
        EXPECT_EQ(s.overlappingRequests(), 0);
        closeWindow();
    }
}

// A setting changed at the instrument after a download is named; a setting
// the compare does not look at (an output time its output mode does not
// use) is not.
TEST_F(Compare, APokedSettingIsNamedUnlessItsModeLeavesItOut)
{
    // pokeAt and pokeValue are the register and word written straight into the simulator after the
    // download; answer is the one box the compare must then show.
    struct Case {
        const char* name;
        varnsim::Family family;
        int model;
        int function;
        std::function<void(frmModeSetting_J4*)> edit;
        int pokeAt;
        int pokeValue;
        QString answer;
    };
    // The two cases that poke register 0x446 with 0x0999 differ only in the output mode picked, so
    // their answers turn on whether that mode uses the output time.
    const Case cases[] = {
        { "a set value whose sign differs", varnsim::Family::J4, 778, 3,
            [](frmModeSetting_J4* w) {
                w->picMode_J4->cboCountInputMode_1st_J4->setListIndex(2);
                w->picMode_J4->cboOutputMode_1st_J4->setListIndex(8);
                w->picMode_J4->lblCounterSetting_1st_J4->setValue(QStringLiteral("-00500"));
            },
            0x6C6, 0, different("Set Value") },
        { "the second sign of a 2-stage counter", varnsim::Family::J4, 778, 4,
            [](frmModeSetting_J4* w) {
                w->picMode_J4->cboCountInputMode_2nd_J4->setListIndex(2);
                w->picMode_J4->cboOutputMode_2nd_J4->setListIndex(8);
                w->picMode_J4->lblCounterSetting_2nd_2_J4->setValue(QStringLiteral("-00500"));
            },
            0x6C8, 0, different("Set Value") },
        { "an output time its mode uses", varnsim::Family::J2, 522, 0,
            [](frmModeSetting_J4* w) { w->picMode_J2->cboOutputMode_A_J2->setListIndex(2); }, 0x446, 0x0999,
            different("Output Time") },
        { "an output time its mode leaves out", varnsim::Family::J2, 522, 0,
            [](frmModeSetting_J4* w) { w->picMode_J2->cboOutputMode_A_J2->setListIndex(7); }, 0x446, 0x0999, kSame },
        { "a cycle time", varnsim::Family::J2, 522, 0,
            [](frmModeSetting_J4* w) { w->picMode_J2->cboOutputMode_A_J2->setListIndex(9); }, 0x44C, 0x0001,
            different("Set Value/Cycle Time") },
        { "a dual counter's input-mode register", varnsim::Family::J4, 778, 7, [](frmModeSetting_J4*) {}, 0x6A0, 0x0105,
            kSame },
        { "the signal width", varnsim::Family::J4, 778, 6, [](frmModeSetting_J4*) {}, 0x434, 1,
            different("Input Signal Width") },
        { "key protection is not compared", varnsim::Family::J4, 778, 8, [](frmModeSetting_J4*) {}, 0x43C, 1, kSame },
        { "another function on a combined instrument", varnsim::Family::J6, 1034, 1, [](frmModeSetting_J4*) {}, 0x432, 5,
            different("Function Selection") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Simulator& s = instrument(c.family);
        frmModeSetting_J4* w = openUnchanged(c.model, c.function);
        c.edit(w);
        download(w);
        // The write bypasses the program, so only the compare can notice it. The exchange log is
        // cleared afterwards so the download's traffic is not counted.
        s.setReg(1, c.pokeAt, static_cast<std::uint16_t>(c.pokeValue));
        s.clearExchanges();
        compare(w);
        expectAnswer(c.answer);
        closeWindow();
    }
}

// The progress window of a compare says "Compare…" and climbs at 40 ms a
// tick from the first read on; it ends full when the compare succeeds, and
// as it stood when the compare fails.
TEST_F(Compare, TheProgressWindowSaysCompareClimbsFromTheFirstReadAndEndsFullOnlyOnSuccess)
{
    // One download before the loop serves both passes. Clearing the exchange log leaves seen()
    // holding only compare exchanges.
    instrument(varnsim::Family::J4);
    frmModeSetting_J4* w = openUnchanged(778, 3);
    download(w);
    sim->sim.clearExchanges();
    // The failing pass must run second, because its register write stays in the simulator and
    // would fail the first compare as well.
    for (const bool succeeds : { true, false }) {
        SCOPED_TRACE(succeeds ? "succeeds" : "fails");
        if (!succeeds)
            sim->sim.setReg(1, 0x404, 0x0200); // a timer-series instrument
        // ProgressRecord samples the progress window after each exchange, so afterExchange must
        // hold one look per exchange in seen().
        ProgressRecord shown(pauses);
        compare(w);
        if (succeeds)
            expectAnswer(kSame);
        else
            expectFailed(w, { QStringLiteral("Wrong machine type !") });
        ASSERT_EQ(shown.afterExchange.size(), seen().size());
        for (const ProgressLook& l : shown.afterExchange) {
            EXPECT_EQ(l.label, QStringLiteral("Compare…"));
            EXPECT_EQ(l.interval, 40);
            EXPECT_TRUE(l.ticking);
            EXPECT_TRUE(l.visible);
        }
        // On success the bar ends at 30, full. On failure it must end below that, and a record
        // with no end value counts as 30 and so fails the check.
        if (succeeds)
            EXPECT_EQ(shown.barAtEnd, 30);
        else
            EXPECT_LT(shown.barAtEnd.value_or(30), 30);
        sim->sim.clearExchanges();
    }
}

// The combined instrument in another function: the difference is its
// function, found without reading any block.
TEST_F(Compare, ADifferentFunctionIsFoundBeforeAnyBlockIsRead)
{
    instrument(varnsim::Family::J6);
    frmModeSetting_J4* w = openUnchanged(1034, 4); // the instrument is in function 0
    compare(w);
    expectAnswer(different("Function Selection"));
    // Four single-register reads, the last of them the function register, and then the answer; no
    // block is read and nothing is written.
    EXPECT_EQ(seen(), (std::vector<Seen> { read1(0x400), read1(0x402), read1(0x404), read1(0x432) }));
    EXPECT_TRUE(writes().empty());
}

// A read that fails in the middle of a compare makes the compare fail: the
// read's message, then "Failed to compare!"; it is never a difference.
TEST_F(Compare, EveryFailureEndsWithItsMessageThePortClosedAndTheWindowUnlocked)
{
    struct Case {
        const char* name;
        varnsim::Family family;
        int model;
        int function;
        // An empty checkByte keeps the simulator's default; an empty fault injects nothing.
        std::optional<int> checkByte;
        std::optional<varnsim::Fault> fault;
        QStringList messages;
        bool downloadFirst = false; // so the compare gets as far as the fault
    };
    const auto fault = [](varnsim::FaultKind kind, int address) {
        varnsim::Fault f;
        f.kind = kind;
        f.address = address;
        return f;
    };
    const Case cases[] = {
        { "wrong check byte", varnsim::Family::J4, 778, 3, 0x44, {}, { QStringLiteral("Memory address error ! ") } },
        { "another family", varnsim::Family::J2, 778, 3, {}, {}, { QStringLiteral("Wrong machine type !") } },
        { "silent at the identity", varnsim::Family::J4, 778, 3, {}, fault(varnsim::FaultKind::Silence, 0x402),
            { QStringLiteral("Time out !") } },
        { "exception inside the counter compare", varnsim::Family::J4, 778, 3, {},
            fault(varnsim::FaultKind::Exception02, 0x6B4),
            { QStringLiteral("ILLEGAL DATA ADDRESS!"), QStringLiteral("Failed to compare!") }, true },
        { "silent inside the counter compare", varnsim::Family::J4, 778, 3, {},
            fault(varnsim::FaultKind::Silence, 0x6C6), { QStringLiteral("Time out !"), QStringLiteral("Failed to compare!") },
            true },
        { "silent inside the timer compare", varnsim::Family::J2, 522, 0, {}, fault(varnsim::FaultKind::Silence, 0x444),
            { QStringLiteral("Time out !"), QStringLiteral("Failed to compare!") }, true },
        { "silent at a combined instrument's function", varnsim::Family::J6, 1034, 0, {},
            fault(varnsim::FaultKind::Silence, 0x432), { QStringLiteral("Time out !"), QStringLiteral("Failed to compare!") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Options opts;
        opts.checkByte = c.checkByte;
        varnsim::Simulator& s = instrument(c.family, opts);
        // A short timeout keeps the Silence cases quick; each of them ends in "Time out !".
        nTimeOutMs = 100;
        frmModeSetting_J4* w = openUnchanged(c.model, c.function);
        if (c.downloadFirst)
            download(w);
        s.clearExchanges();
        // The fault is injected after the log is cleared, so only the compare meets it.
        if (c.fault)
            s.injectFault(*c.fault);
        compare(w);
        expectFailed(w, c.messages);
        EXPECT_TRUE(hiddenBeforeAnswer());
        // A compare that fails never writes to the instrument.
        EXPECT_TRUE(writes().empty());
        closeWindow();
    }
}

TEST_F(Compare, ACellThatCannotBeEncodedFailsTheCompareWithDataError)
{
    instrument(varnsim::Family::J4);
    frmModeSetting_J4* w = openUnchanged(778, 3);
    // A blank caption in element 1 of the hold-counter row cannot be encoded. The compare then
    // fails with "Data error !" as its only box.
    w->picMode_J4->lblHoldCounter_1st_J4->setCaption(1, QStringLiteral(" "));
    compare(w);
    expectFailed(w, { QStringLiteral("Data error !") });
}

// The names of the differing bytes, in the user's language; "ADD:" with the
// address for a byte no parameter owns.
TEST(CompareMessages, EveryAddressHasItsNameOrItsHexadecimalAddress)
{
    // thirdSeries selects fCompareDiffName_J8; otherwise fCompareDiffName_J24 is used.
    const struct {
        bool thirdSeries;
        int address;
        const char* name;
    } cases[] = {
        { false, 0x432, "Function Selection" }, { false, 0x44C, "Set Value/Cycle Time" }, { false, 0x44E, "ON Duty Ratio" },
        { false, 0x6AF, "Set Value" }, { false, 0x6B3, "Set Value" }, { false, 0x43C, "Key Protection" },
        { false, 0x6C2, "Auto-zero Time" }, { false, 0x43A, "ADD:43A  Unknow" }, { false, 0x6C6, "ADD:6C6  Unknow" },
        { true, 0x45A, "Time Range/Time Mode" }, { true, 0x45B, "ADD:45B  Unknow" }, { true, 0x610, "Function Selection" },
        { true, 0x630, "Function Selection" }, { true, 0x616, "ADD:616  Unknow" }, { true, 0x696, "Power Saving" },
        { true, 0x404, "Type   " }, { true, 0x55B, "Set Value" },
    };
    // An address no parameter owns comes back as "ADD:", the hex address, two spaces and "Unknow";
    // for example 0x43A gives "ADD:43A  Unknow". Several addresses share a name, as 0x6AF and
    // 0x6B3 both give "Set Value".
    for (const auto& c : cases)
        EXPECT_EQ(c.thirdSeries ? fCompareDiffName_J8(c.address) : fCompareDiffName_J24(c.address),
            QString::fromLatin1(c.name))
            << std::hex << c.address;

    // In the other language, named addresses come from string resources while the ADD: text stays
    // as it was. The language is set back to English at the end, so later tests see English texts.
    platform::setLanguage(platform::Language::TraditionalChinese);
    EXPECT_EQ(fCompareDiffName_J24(0x6AC), platform::LoadResString(310));
    EXPECT_NE(fCompareDiffName_J24(0x6AC), QStringLiteral("Set Value"));
    EXPECT_EQ(fCompareDiffName_J24(0x43A), QStringLiteral("ADD:43A  Unknow"));
    // The local ScriptedUi captures the box that fShowCompareDiff_J24 shows. Its text is resource
    // 291 followed by the difference's name, shown with the Compare title and an exclamation icon.
    ScriptedUi ui;
    fShowCompareDiff_J24(0x6AC);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, platform::LoadResString(291) + platform::LoadResString(310));
    EXPECT_EQ(ui.messages()[0].title, QStringLiteral("Compare"));
    EXPECT_EQ(ui.messages()[0].icon, platform::MsgIcon::Exclamation);
    platform::setLanguage(platform::Language::English);
}
