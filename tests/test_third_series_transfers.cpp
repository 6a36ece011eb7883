// Third-series transfers: the system flags whose nibbles a download
// replaces, and through the third-series window the downloads of every
// configuration, the upload of each back into the window, and the compare.
#include "core/frmMDI.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "support/transfer_test.h"
#include "transfer/download_third_series.h"
#include "device/encoder_input_j8.h"
#include "editor_third_series/settings_model_j8.h"

#include <QAction>
#include <gtest/gtest.h>

using namespace varn;
using namespace testsupport;

namespace {

using Flags = std::array<std::uint8_t, 6>;

// What the instrument reported: every nibble different, so any nibble the
// download replaces shows.
constexpr Flags kReadFlags { 0xAB, 0xCD, 0xEF, 0x9A, 0xBC, 0xDE };

// Settings for function group 0 with the timer on channel A and a counter on channel B. Every
// field that feeds a nibble is given a value of its own, including the tachometer's _F fields, so
// each shows in the flags.
EncoderInput_J8 timerAndCounter()
{
    EncoderInput_J8 in;
    in.nTimeRangeA_J8 = 2;
    in.nCountDirectionA_J8 = 1;
    in.nOutputModeA_J8 = 6;
    in.nSGWidth_J8 = 1;
    in.nInputMethod_J8 = 1;
    in.nCountInputModeB_J8 = 7;
    in.nMaxFreqB_J8 = 3;
    in.nOutputModeB_J8 = 13;
    in.nDotAdjB_J8 = 2;
    in.nMaxFreqB_F_J8 = 1;
    in.nDotAdjB_F_J8 = 3;
    in.nSampleAvgB_F_J8 = 2;
    in.nOutputModeB_F_J8 = 1;
    return in;
}

} // namespace

TEST(SysFlags, EachPartReplacesItsOwnNibblesAndKeepsTheInstrumentsOthers)
{
    EncoderInput_J8 tacho = timerAndCounter();
    // The same settings with channel B switched to the tachometer, whose _F fields are already
    // set.
    tacho.nChannelBKind_J8 = 1;
    EncoderInput_J8 range4 = timerAndCounter();
    range4.nTimeRangeA_J8 = 4;

    // Group 1 with dual function 0 is the 2-stage timer. Dual function 1 is the counter pair,
    // split by nDualCounterType 0, 1 and 2. Dual function 2 is the two-set-value tachometer.
    EncoderInput_J8 dualTimer;
    dualTimer.nFuncGroup_J8 = 1;
    dualTimer.nDualFunc_J8 = 0;
    dualTimer.nSGWidth_J8 = 1;
    dualTimer.nOutputMode_T_Dual_0_J8 = 1;
    EncoderInput_J8 bothOneShot = dualTimer;
    bothOneShot.nOutputMode_T_Dual_1_J8 = 1;

    EncoderInput_J8 pair;
    pair.nFuncGroup_J8 = 1;
    pair.nDualFunc_J8 = 1;
    pair.nCountInputMode_C_Dual_1_J8 = 5;
    pair.nOutputMode_C_Dual_0_J8 = 1;
    pair.nInputMethod_J8 = 1;
    pair.nMaxFreq_C_Dual_1_J8 = 2;
    pair.nOutputMode_C_Dual_1_J8 = 12;
    EncoderInput_J8 total = pair;
    total.nDualCounterType_J8 = 0;
    EncoderInput_J8 batch = pair;
    batch.nDualCounterType_J8 = 1;
    EncoderInput_J8 twoCounters = pair;
    twoCounters.nDualCounterType_J8 = 2;
    twoCounters.nOutputMode_C_Dual_1_J8 = 9;

    EncoderInput_J8 dualTacho;
    dualTacho.nFuncGroup_J8 = 1;
    dualTacho.nDualFunc_J8 = 2;
    dualTacho.nOutputModeA_Dual_F_J8 = 1;
    dualTacho.nOutputModeB_Dual_F_J8 = 1;
    dualTacho.nMaxFreqB_Dual_F_J8 = 3;
    dualTacho.nSampleAvgB_Dual_F_J8 = 2;

    const struct {
        const char* name;
        EncoderInput_J8 in;
        int part;
        Flags expected;
    } cases[] = {
        // Timer range 2, down: mode code 5 over group 0; width 1 over output 6.
        { "both channels, counter", timerAndCounter(), 0, { 0x50, 0x16, 0x70, 0x3D, 0x21, 0xDE } },
        { "channel A", timerAndCounter(), 1, { 0x50, 0x16, 0xEF, 0x9A, 0xBC, 0xDE } },
        { "channel B, counter", timerAndCounter(), 2, { 0xAB, 0xCD, 0x70, 0x3D, 0x21, 0xDE } },
        { "channel B, tachometer", tacho, 2, { 0xAB, 0xCD, 0xE1, 0x1A, 0x3C, 0x21 } },
        { "a time range past 3", range4, 1, { 0x00, 0x16, 0xEF, 0x9A, 0xBC, 0xDE } },
        { "2-stage timer, Timer_0 one-shot", dualTimer, 0, { 0x01, 0x11, 0xEF, 0x9A, 0xBC, 0xDE } },
        { "2-stage timer, both one-shot", bothOneShot, 0, { 0x01, 0x13, 0xEF, 0x9A, 0xBC, 0xDE } },
        { "counter pair with total", total, 0, { 0x11, 0xCD, 0x50, 0x2C, 0x11, 0xDE } },
        { "counter pair with batch, output 12", batch, 0, { 0x11, 0xCD, 0x51, 0x2A, 0x11, 0xD2 } },
        { "two 1-stage counters", twoCounters, 0, { 0x11, 0xCD, 0x52, 0x99, 0x11, 0xDE } },
        { "two-set-value tachometer", dualTacho, 0, { 0x21, 0xC3, 0xEF, 0x3A, 0xBC, 0x2E } },
    };
    // Part 0 writes both channels, part 1 only channel A (S0 and S1) and part 2 only channel B.
    // Every byte a part does not own comes back as read; for example, channel A leaves S2 to S5 at
    // EF 9A BC DE. Time range 4 yields 00 in S0 where range 2 gave 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // fSysFlags_J8 returns the six bytes S0 to S5, or nothing when the function bytes select
        // no known layout.
        const auto got = fSysFlags_J8(c.in, c.part, kReadFlags);
        ASSERT_TRUE(got.has_value());
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ((*got)[i], c.expected[i]) << "S" << i;
    }

    // Group 2, and group 1 with dual function 3, have no flag layout, so no bytes are produced.
    EncoderInput_J8 unknown;
    unknown.nFuncGroup_J8 = 2;
    EXPECT_FALSE(fSysFlags_J8(unknown, 0, kReadFlags).has_value());
    unknown.nFuncGroup_J8 = 1;
    unknown.nDualFunc_J8 = 3;
    EXPECT_FALSE(fSysFlags_J8(unknown, 0, kReadFlags).has_value());
}

namespace {

// Sets the whole value in one call.
void setDigitsOf(DigitLabelEditor* row, const char* digits) { row->setValue(QString::fromLatin1(digits)); }

class DownloadJ8 : public TransferTest {
protected:
    void TearDown() override
    {
        // Unloads any window still open, so a failed assertion does not leave one for the next
        // test.
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        flushDeletes();
        TransferTest::TearDown();
    }

    // The third-series window in configuration `n`, settings unchanged.
    frmModeSetting_J8* openJ8(int n)
    {
        // Sets the third-series type code 266 before showing the window. bChange is cleared after
        // the configuration switch, so only the test's own edits count as changes.
        nMacTypeCode = 266;
        frmModeSetting_J8* w = frmModeSetting_J8::showWindow();
        w->mFuncModeSelect_Click(n);
        frmMDI::bChange = false;
        return w;
    }

    void closeJ8()
    {
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->unloadSilently();
        flushDeletes();
    }

    // A third-series instrument whose system flags read `flags`.
    varnsim::Simulator& instrumentJ8(const Flags& flags = kReadFlags)
    {
        varnsim::Simulator& s = instrument(varnsim::Family::J8);
        // Loads the six system-flag bytes from 0x6F4 with the reported values, which the download
        // reads back.
        for (int i = 0; i < 6; ++i)
            s.setByte(1, 0x6F4 + i, flags[static_cast<std::size_t>(i)]);
        return s;
    }

    void run(void (frmModeSetting_J8::*command)(), frmModeSetting_J8* w)
    {
        // Cleared first, so texts() holds only this command's messages.
        ui->clear();
        (w->*command)();
    }
};

// Expected writes to each address with operand -1, matching shape, which blanks the written
// values.
std::vector<Seen> writesAt(std::initializer_list<int> addresses)
{
    std::vector<Seen> out;
    for (int a : addresses)
        out.push_back(write(a, -1));
    return out;
}

// The exchanges as addresses and functions only (values are checked apart).
std::vector<Seen> shape(std::vector<Seen> seen)
{
    // Only write operands are blanked; reads keep theirs.
    for (Seen& s : seen)
        if (s.function == kWrite)
            s.operand = -1;
    return seen;
}

std::vector<Seen> concat(std::initializer_list<std::vector<Seen>> parts)
{
    std::vector<Seen> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every exchange opens with three identity reads and a write to 0x4E0, whose value is checked to
// be 0. Another type of instrument stops after the reads.
const std::vector<Seen> kIdentity { read1(0x400), read1(0x402), read1(0x404), write(0x4E0, -1) };
const std::vector<Seen> kTimerWords = writesAt({ 0x45A, 0x45C, 0x45E, 0x494, 0x496, 0x498 });
const std::vector<Seen> kCounterWords = writesAt({ 0x54C, 0x550, 0x552, 0x554, 0x556, 0x558, 0x55E, 0x560, 0x562, 0x564 });
const std::vector<Seen> kTachoWords = writesAt({ 0x612, 0x614, 0x626, 0x628 });
// Word registers written per block, in encoder order. kTachoCounterWords is kCounterWords without
// 0x562 and 0x564.
const std::vector<Seen> kTachoCounterWords = writesAt({ 0x54C, 0x550, 0x552, 0x554, 0x556, 0x558, 0x55E, 0x560 });
const std::vector<Seen> kCommon = writesAt({ 0x49A, 0x54E, 0x696 });
// The end sequence: S0 to S5 are read one byte each and written back as three words, then 0x500
// with value 1, the vendor frame, and 0x4FE, key protection, last.
const std::vector<Seen> kEnd = concat({ { read1(0x6F4), read1(0x6F5), read1(0x6F6), read1(0x6F7), read1(0x6F8), read1(0x6F9) },
    writesAt({ 0x6F4, 0x6F6, 0x6F8, 0x500 }), { Seen { kVendor, -1, -1 } }, writesAt({ 0x4FE }) });

} // namespace

// Every configuration downloads: the configuration registers and the used
// words in the order of the encoders, the common flags, the system flags
// read back byte by byte and written with the other nibbles kept, the end
// register, the pauses around the vendor frame and key protection last.
TEST_F(DownloadJ8, EveryConfigurationWritesItsRegistersInOrderAndKeyProtectionLast)
{
    struct Case {
        int configuration;
        std::vector<Seen> data;
    };
    const Case cases[] = {
        { 0, concat({ writesAt({ 0x606 }), kTimerWords, writesAt({ 0x606, 0x610 }), kCounterWords, kCommon }) },
        { 1, concat({ writesAt({ 0x606 }), kTimerWords, writesAt({ 0x606, 0x610 }), kTachoWords, kTachoCounterWords, kCommon }) },
        { 2, concat({ writesAt({ 0x606, 0x630, 0x670, 0x672, 0x674, 0x676, 0x678, 0x67A, 0x610 }), kCounterWords, kCommon }) },
        { 3, concat({ writesAt({ 0x606, 0x630, 0x670, 0x672, 0x674, 0x676, 0x678, 0x67A, 0x610 }), kCounterWords, kCommon }) },
        { 4, concat({ writesAt({ 0x606, 0x630, 0x670, 0x672, 0x674, 0x676, 0x678, 0x67A, 0x610 }), kCounterWords, kCommon }) },
        { 5, concat({ writesAt({ 0x606, 0x630, 0x632, 0x634, 0x636, 0x638, 0x63A, 0x63C, 0x63E, 0x640, 0x642, 0x644 }), kCommon }) },
        { 6, concat({ writesAt({ 0x630, 0x690, 0x692, 0x694, 0x606, 0x610 }), kTachoWords, kTachoCounterWords,
                 writesAt({ 0x49A }), kCommon }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configuration);
        varnsim::Simulator& s = instrumentJ8();
        frmModeSetting_J8* w = openJ8(c.configuration);
        // Key protection is set to 1 so the final write to 0x4FE is seen carrying 1.
        nKeyProtect = 1;
        // The encoder input is taken before the download, so the expected flags are computed apart
        // from what the download sends.
        const EncoderInput_J8 in = fEncoderInput_J8(fCurrentSettings_J8());
        // Clears earlier pauses so exactly the two of this download are counted.
        pauses.pauses.clear();
        run(&frmModeSetting_J8::mDownload_Click, w);
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
        EXPECT_EQ(shape(seen()), concat({ kIdentity, c.data, kEnd }));

        // The configuration registers and the system flags as written.
        const auto ws = writes();
        const auto valueAt = [&ws](int address) {
            // Stays -1 when the address was never written.
            int v = -1;
            for (const auto& [a, value] : ws)
                if (a == address)
                    v = value; // the last write there
            return v;
        };
        EXPECT_EQ(valueAt(0x4E0), 0);
        EXPECT_EQ(valueAt(0x500), 1);
        ASSERT_FALSE(ws.empty()) << "no writes";
        EXPECT_EQ(ws.back(), (std::pair { 0x4FE, 1 }));
        // Configurations 0 and 1 write 0x606 twice and end with 0; the others write 1.
        EXPECT_EQ(valueAt(0x606), c.configuration <= 1 ? 0 : 1);
        const auto flags = fSysFlags_J8(in, 0, kReadFlags);
        ASSERT_TRUE(flags.has_value());
        // Each flag word is little-endian, with S[i] low and S[i+1] high; for example, bytes EF
        // and 9A read back as 0x9AEF.
        for (int i = 0; i < 6; i += 2)
            EXPECT_EQ(valueAt(0x6F4 + i), (*flags)[static_cast<std::size_t>(i)] + 256 * (*flags)[static_cast<std::size_t>(i + 1)])
                << std::hex << 0x6F4 + i;
        EXPECT_EQ(s.reg(1, 0x4FE), 1);
        // 8 s before the vendor frame, 4 s after it, then key protection.
        const auto ex = s.exchanges();
        ASSERT_EQ(pauses.pauses.size(), 2u);
        EXPECT_EQ(pauses.pauses[0].ms, 8000);
        EXPECT_EQ(pauses.pauses[1].ms, 4000);
        ASSERT_GE(ex.size(), 3u);
        EXPECT_LE(ex[ex.size() - 3].requestAt, pauses.pauses[0].began);
        EXPECT_LE(pauses.pauses[0].ended, ex[ex.size() - 2].requestAt);
        EXPECT_LE(pauses.pauses[1].ended, ex.back().requestAt);
        // After a complete download the port is closed and the settings count as saved.
        EXPECT_FALSE(fPortOpen());
        EXPECT_FALSE(frmMDI::bChange);
        closeJ8();
    }
}

// Channel A and channel B each write only their own registers, and keep
// the other channel's system-flag nibbles as the instrument reported them.
TEST_F(DownloadJ8, ChannelAAndChannelBWriteOnlyTheirOwnRegisters)
{
    varnsim::Simulator& s = instrumentJ8();
    frmModeSetting_J8* w = openJ8(1); // timer + tachometer
    run(&frmModeSetting_J8::mDownload_A_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
    // Channel A writes only 0x606 and the timer words before the common flags; S2 to S5 are
    // written back as read.
    EXPECT_EQ(shape(seen()), concat({ kIdentity, writesAt({ 0x606 }), kTimerWords, kCommon, kEnd }));
    EXPECT_EQ(s.reg(1, 0x6F6), 0x9AEF); // channel B's bytes as read
    EXPECT_EQ(s.reg(1, 0x6F8), 0xDEBC);
    EXPECT_FALSE(fPortOpen());

    // Resets the exchange log and the flag bytes that the channel A download rewrote, so channel B
    // starts from the same report.
    s.clearExchanges();
    for (int i = 0; i < 6; ++i)
        s.setByte(1, 0x6F4 + i, kReadFlags[static_cast<std::size_t>(i)]);
    run(&frmModeSetting_J8::mDownload_B_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
    // Channel B writes 0x606 and 0x610, then the tachometer words and its counter words.
    EXPECT_EQ(shape(seen()), concat({ kIdentity, writesAt({ 0x606, 0x610 }), kTachoWords, kTachoCounterWords, kCommon, kEnd }));
    EXPECT_EQ(s.reg(1, 0x6F4), 0xCDAB); // channel A's bytes as read
    // The tachometer keeps S2's high nibble and the low nibbles of S3 and S4.
    EXPECT_EQ(s.byte(1, 0x6F6), 0xE1);
    EXPECT_EQ(s.byte(1, 0x6F7) & 0x0F, 0x0A);
    EXPECT_EQ(s.byte(1, 0x6F8) & 0x0F, 0x0C);
}

// Channels A and B alone exist only in function group 0: elsewhere the
// routine refuses before anything is sent, whoever started it. Station 0
// is refused for every third-series download.
TEST_F(DownloadJ8, ChannelDownloadsOutsideGroupZeroAndStationZeroAreRefused)
{
    varnsim::Simulator& s = instrumentJ8();
    openJ8(5);
    for (int group : { 1, 2 }) {
        ui->clear();
        // 1 selects a download.
        frmMDI::nUpDownCompare = 1;
        nDownloadGroup = static_cast<std::int16_t>(group);
        // Called directly, past the window's channel commands, to show the routine itself refuses
        // groups 1 and 2 in configuration 5.
        fShowProgressWindow();
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Failed to download the settings!") });
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to download the settings!"));
    }
    EXPECT_EQ(s.requestCount(), 0u);
    // No request reached the instrument, and 0x606 kept its 0.
    EXPECT_EQ(s.reg(1, 0x606), 0);

    closeJ8();
    openJ8(0);
    // Station 0 is refused for whole and channel downloads alike.
    nDeviceID = 0;
    for (int group : { 0, 1, 2 }) {
        ui->clear();
        frmMDI::nUpDownCompare = 1;
        nDownloadGroup = static_cast<std::int16_t>(group);
        fShowProgressWindow();
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong Device ID !") }) << group;
    }
    EXPECT_EQ(s.requestCount(), 0u);
}

// A value out of range stops the download before the port opens; another
// type of instrument gets no write, and the port is closed.
TEST_F(DownloadJ8, ACheckThatFailsOrAnotherTypeWritesNothing)
{
    varnsim::Simulator& s = instrumentJ8();
    frmModeSetting_J8* w = openJ8(0);
    // A prescale of zero fails the value check before the port opens.
    setDigitsOf(testsupport::rowOf(w, "lblMagnificationB"), "000000"); // prescale 0
    run(&frmModeSetting_J8::mDownload_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong prescale value !") });
    EXPECT_EQ(s.requestCount(), 0u);
    closeJ8();

    // A J4 instrument answers the identity reads, but its type does not match: nothing is written,
    // and the menu item is enabled again.
    instrument(varnsim::Family::J4);
    w = openJ8(0);
    run(&frmModeSetting_J8::mDownload_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong machine type !") });
    EXPECT_TRUE(writes().empty());
    EXPECT_FALSE(fPortOpen());
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to download the settings!"));
    EXPECT_TRUE(testsupport::itemOf(w, "mDownload")->isEnabled());
}

// The window afterwards: the refresh greys again what the configuration
// greys, the values stay, nothing counts as changed.
TEST_F(DownloadJ8, TheRefreshAfterADownloadGreysAgainWhatTheConfigurationGreys)
{
    instrumentJ8();
    frmModeSetting_J8* w = openJ8(0);
    run(&frmModeSetting_J8::mDownload_Click, w);
    // The refresh in configuration 0 greys element 0 of both magnification rows again.
    EXPECT_FALSE(testsupport::rowOf(w, "lblMagnificationB")->isElementEnabled(0));
    EXPECT_FALSE(testsupport::rowOf(w, "lblMagnificationB_F")->isElementEnabled(0));
    EXPECT_FALSE(frmMDI::bChange);
    closeJ8();

    w = openJ8(3);
    run(&frmModeSetting_J8::mDownload_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
    EXPECT_FALSE(testsupport::rowOf(w, "lblCounterSetting_C_Dual_0")->isElementEnabled(DigitLabelEditor::kSeparator));
    EXPECT_FALSE(testsupport::rowOf(w, "lblCounterSetting_C_Dual_1")->isElementEnabled(DigitLabelEditor::kSeparator));
    EXPECT_FALSE(frmMDI::bChange);
}

// Download a file of each configuration, upload it back: the record is the
// file, byte for byte (the body holds only the configuration in force, all
// of which the instrument keeps); then the compare finds no difference.
TEST_F(DownloadJ8, ARoundTripOfEveryConfigurationComesBackAsTheFileAndComparesTheSame)
{
    // One edit per configuration index, changing lists and digits that configuration uses;
    // configuration 6 also toggles power saving.
    const std::function<void(frmModeSetting_J8*)> edits[] = {
        [](frmModeSetting_J8* w) {
            testsupport::listOf(w, "cboCountModeA")->setListIndex(2);
            testsupport::listOf(w, "cboCountDirectionA")->setListIndex(1);
            setDigitsOf(testsupport::rowOf(w, "lblTimerSettingA"), "000321");
            testsupport::listOf(w, "cboCountInputModeB")->setListIndex(4);
            testsupport::listOf(w, "cboDotAdjB")->setListIndex(2);
            setDigitsOf(testsupport::rowOf(w, "lblCounterSettingB"), "123456");
            setDigitsOf(testsupport::rowOf(w, "lblMagnificationB"), "012500");
            testsupport::listOf(w, "cboOutputModeB")->setListIndex(10);
        },
        [](frmModeSetting_J8* w) {
            testsupport::listOf(w, "cboDotAdjB_F")->setListIndex(1);
            testsupport::listOf(w, "cboSampleAvgB_F")->setListIndex(3);
            setDigitsOf(testsupport::rowOf(w, "lblCounterSettingB_F"), "054321");
            setDigitsOf(testsupport::rowOf(w, "lblHoldCounterB_F"), "000150");
        },
        [](frmModeSetting_J8* w) { setDigitsOf(testsupport::rowOf(w, "lblCounterSetting_C_Dual_0"), "000777"); },
        [](frmModeSetting_J8* w) {
            testsupport::listOf(w, "cboOutputMode_C_Dual_1")->setListIndex(2);
            testsupport::listOf(w, "cboCountInputMode_C_Dual_1")->setListIndex(5);
        },
        [](frmModeSetting_J8* w) { setDigitsOf(testsupport::rowOf(w, "lblCounterSetting_C_Dual_1"), "000042"); },
        [](frmModeSetting_J8* w) {
            testsupport::listOf(w, "cboOutputMode_T_Dual_0")->setListIndex(1);
            setDigitsOf(testsupport::rowOf(w, "lblTimerSetting_T_Dual_0"), "000500");
            setDigitsOf(testsupport::rowOf(w, "lblTimerSetting_T_Dual_1"), "000900");
        },
        [](frmModeSetting_J8* w) {
            testsupport::listOf(w, "cboMaxFreqB_Dual_F")->setListIndex(2);
            setDigitsOf(testsupport::rowOf(w, "lblCounterSettingB_Dual_F"), "000300");
            w->mPowerSaving_Click();
        },
    };
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        varnsim::Simulator& s = instrumentJ8();
        frmModeSetting_J8* w = openJ8(n);
        edits[n](w);
        // Key protection is toggled as well, so its byte travels through the round trip.
        w->mKP_Click();
        // 0 means the image was built, and nSettingImage then holds the bytes written as the file.
        ASSERT_EQ(w->buildSettingImage(), 0);
        const QByteArray file = bytesOf(nSettingImage);
        const QString path = writeFile(QStringLiteral("trip8.kvz"), file);
        closeJ8();
        // The download is made from the window opened from the file, not from the edited one.
        openFile(path);
        w = frmModeSetting_J8::instance();
        ASSERT_NE(w, nullptr);
        run(&frmModeSetting_J8::mDownload_Click, w);
        ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
        closeJ8();

        ui->clear();
        mdi->mUpload_Click();
        ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are read completely!") });
        // Compared as Latin-1 text so a mismatch prints readably; the uploaded record must equal
        // the file byte for byte.
        EXPECT_EQ(QString::fromLatin1(bytesOf(nUploadBuf)), QString::fromLatin1(file));
        w = frmModeSetting_J8::instance();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->configuration(), n);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
        // Uploaded settings count as unsaved.
        EXPECT_TRUE(frmMDI::bChange);

        s.clearExchanges();
        run(&frmModeSetting_J8::mCompare_Click, w);
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Compare completed ! The programs are the same.") });
        EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("The settings are compared completely!"));
        EXPECT_TRUE(writes().empty());
        // The compare never sent a request while another was pending.
        EXPECT_EQ(s.overlappingRequests(), 0);
        closeJ8();
    }
}

// The compare names the first byte that differs: by its parameter, or by
// its address where no parameter owns it.
TEST_F(DownloadJ8, TheCompareNamesTheFirstDifference)
{
    struct Case {
        const char* name;
        int windowConfiguration;
        int instrumentConfiguration; // downloaded first
        std::optional<std::pair<int, int>> poke;
        const char* answer;
    };
    // Poking 0x0100 into 0x45A changes only its high byte, at 0x45B, which no parameter owns, so
    // the answer names the address. 0x0001 changes the low byte, which Time Range/Time Mode owns.
    // Key protection set to 0 is not a difference.
    const Case cases[] = {
        { "the timer mode code's high byte", 0, 0, std::pair { 0x45A, 0x0100 }, "Program different :ADD:45B  Unknow" },
        { "the timer mode code", 0, 0, std::pair { 0x45A, 0x0001 }, "Program different :Time Range/Time Mode" },
        { "a counter B output time", 0, 0, std::pair { 0x564, 0x0001 }, "Program different :Output Time" },
        { "a 2-stage timer against a counter pair", 5, 2, {}, "Program different :Function Selection" },
        { "a tachometer against a counter on channel B", 1, 0, {}, "Program different :Function Selection" },
        { "power saving", 6, 6, std::pair { 0x696, 1 }, "Program different :Power Saving" },
        { "key protection is not compared", 3, 3, std::pair { 0x4FE, 0 }, "Compare completed ! The programs are the same." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        varnsim::Simulator& s = instrumentJ8();
        frmModeSetting_J8* w = openJ8(c.instrumentConfiguration);
        run(&frmModeSetting_J8::mDownload_Click, w);
        ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are written completely!") });
        closeJ8();
        // Registers are changed after the download, so only the compare sees them.
        if (c.poke)
            s.setReg(1, c.poke->first, static_cast<std::uint16_t>(c.poke->second));
        // The window can be in another configuration than the one downloaded, and then the first
        // difference is Function Selection.
        w = openJ8(c.windowConfiguration);
        s.clearExchanges();
        run(&frmModeSetting_J8::mCompare_Click, w);
        EXPECT_EQ(ui->texts(), QStringList { QString::fromLatin1(c.answer) });
        ASSERT_FALSE(ui->messages().isEmpty());
        EXPECT_EQ(ui->messages()[0].title, QStringLiteral("Compare"));
        EXPECT_TRUE(writes().empty());
        closeJ8();
    }
}

TEST_F(DownloadJ8, AFailedReadFailsTheCompareAndAnotherTypeIsRefused)
{
    varnsim::Simulator& s = instrumentJ8();
    frmModeSetting_J8* w = openJ8(0);
    run(&frmModeSetting_J8::mDownload_Click, w);
    nTimeOutMs = 100; // only the silent read waits it out
    varnsim::Fault silent;
    silent.kind = varnsim::FaultKind::Silence;
    silent.address = 0x559; // an odd byte of counter B's set value
    s.injectFault(silent);
    // The silenced read times out, so the timeout message comes first, then the compare failure.
    // The port is closed and Compare is enabled again.
    run(&frmModeSetting_J8::mCompare_Click, w);
    EXPECT_EQ(ui->texts(), (QStringList { QStringLiteral("Time out !"), QStringLiteral("Failed to compare!") }));
    EXPECT_EQ(StatusBar1().text(kPanelProgress), QStringLiteral("Failed to compare the settings!"));
    EXPECT_FALSE(fPortOpen());
    EXPECT_TRUE(testsupport::itemOf(w, "mCompare")->isEnabled());
    closeJ8();

    // A J2 instrument stops the compare after the three identity reads, with no write.
    instrument(varnsim::Family::J2);
    w = openJ8(0);
    run(&frmModeSetting_J8::mCompare_Click, w);
    EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Wrong machine type !") });
    EXPECT_EQ(seen(), (std::vector<Seen> { read1(0x400), read1(0x402), read1(0x404) }));
}

// What a new user sees after Upload with a third-series instrument on the
// line: its window in the instrument's configuration, with its values.
TEST_F(DownloadJ8, TheMainWindowsUploadOpensTheThirdSeriesWindow)
{
    varnsim::Simulator& s = instrumentJ8();
    s.setReg(1, 0x45A, 3);   // time range 1, down
    // The timer's value comes from two words, high word first: 0x0065 at 0x46E and 0x4321 at 0x46C
    // give the digits 654321.
    s.setReg(1, 0x46C, 0x4321);
    s.setReg(1, 0x46E, 0x0065);
    // Key protection 1 in the instrument comes back as nKeyProtect 1.
    s.setReg(1, 0x4FE, 1);
    ui->clear();
    mdi->mUpload_Click();
    ASSERT_EQ(ui->texts(), QStringList { QStringLiteral("The settings are read completely!") });
    frmModeSetting_J8* w = frmModeSetting_J8::instance();
    ASSERT_NE(w, nullptr);
    // The uploaded window becomes the active child, with a placeholder title and the model in the
    // status bar.
    EXPECT_EQ(mdi->activeChild(), w);
    EXPECT_EQ(w->configuration(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Unknown01.kvz"));
    EXPECT_EQ(StatusBar1().text(kPanelModel), QStringLiteral("QD - Pro630C  /  830C  /  930C"));
    EXPECT_EQ(testsupport::listOf(w, "cboCountModeA")->listIndex(), 1);
    EXPECT_EQ(testsupport::listOf(w, "cboCountDirectionA")->listIndex(), 1);
    EXPECT_EQ(testsupport::rowOf(w, "lblTimerSettingA")->value(), QStringLiteral("654321"));
    EXPECT_EQ(nKeyProtect, 1);
    EXPECT_TRUE(frmMDI::bChange);
    EXPECT_FALSE(testsupport::rowOf(w, "lblMagnificationB")->isElementEnabled(0)); // refreshed
}

// Settings whose function bytes select no configuration (the window never
// makes them; a program fault could) have nothing to write or compare:
// both refuse with "Data error !" before anything reaches the instrument.
TEST_F(DownloadJ8, SettingsThatSelectNoConfigurationAreRefusedBeforeAnyRequest)
{
    varnsim::Simulator& s = instrumentJ8();
    frmModeSetting_J8* w = openJ8(2);
    // Writing the global directly makes settings the window could not: dual function 3 has no
    // configuration.
    nDualFunc_J8 = 3;
    ASSERT_EQ(fConfiguration_J8(fCurrentSettings_J8()), -1);
    for (auto command : { &frmModeSetting_J8::mDownload_Click, &frmModeSetting_J8::mCompare_Click }) {
        // Each command refuses with no request, with the port closed and the window unlocked.
        run(command, w);
        EXPECT_EQ(ui->texts(), QStringList { QStringLiteral("Data error !") });
        EXPECT_EQ(s.requestCount(), 0u);
        EXPECT_FALSE(fPortOpen());
        EXPECT_TRUE(unlocked(w));
    }
}
