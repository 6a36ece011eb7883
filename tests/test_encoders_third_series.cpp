// The third series' packed values, its seven blocks and the encoders of
// its seven function configurations.
#include "base/errors.h"
#include "device/configurations_j8.h"
#include "device/encoders_third_series.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace varn;

namespace {

using Words = std::vector<std::pair<int, std::uint16_t>>;

// Keeps only each write's address and value, in the order given, so one EXPECT_EQ compares a whole
// download and also fails on a wrong order.
Words wordsOf(const std::vector<RegisterWrite>& writes)
{
    Words out;
    for (const RegisterWrite& w : writes)
        out.emplace_back(w.address, w.value);
    return out;
}

std::vector<const DeviceImageBlock*> allBlocks(const DeviceImage_J8& image)
{
    return {&image.nImageTimer_J8,       &image.nImageCounter_J8,     &image.nImageTacho_J8,
            &image.nImageTachoCounter_J8, &image.nImageDualTimer_J8, &image.nImageDualCounter_J8,
            &image.nImageDualTacho_J8};
}

// True only when none of the seven listed blocks has a used register. The failure tests use this
// to show that a rejected compile left nothing to send.
bool nothingUsed(const DeviceImage_J8& image)
{
    for (const DeviceImageBlock* b : allBlocks(image))
        if (!b->usedRegisters().empty())
            return false;
    return true;
}

// Function bytes of configurations 0..6.
void selectConfiguration(EncoderInput_J8& in, int configuration)
{
    struct Bytes {
        std::uint8_t group, kind, dual, type;
    };
    // Each row is group, channel-B kind, dual function and dual counter type. For example,
    // configuration 3 is {1, 0, 1, 1}, and the case table later expects its counter pair to send
    // type 1 at 0x670.
    const Bytes bytes[7] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1},
                            {1, 0, 1, 2}, {1, 0, 0, 0}, {1, 0, 2, 0}};
    // No bounds check is made, so configuration must be 0 to 6.
    const Bytes& b = bytes[configuration];
    in.nFuncGroup_J8 = b.group;
    in.nChannelBKind_J8 = b.kind;
    in.nDualFunc_J8 = b.dual;
    in.nDualCounterType_J8 = b.type;
}

// A settings window's worth of values, each different, so that every
// register shows where it came from.
EncoderInput_J8 distinctSettings(int configuration)
{
    // Fields of every configuration are filled, not just the selected one's, so a register drawn
    // from the wrong configuration shows as an unexpected value.
    EncoderInput_J8 in;
    selectConfiguration(in, configuration);
    in.nOutputModeA_J8 = 7;
    // With range 0, 123456 becomes 0x0056 at 0x45C and 0x1234 at 0x45E. The output time 000150
    // becomes 0x0050 and 0x0001 at 0x494.
    in.lblTimerSettingA = "123456";
    in.lblHoldTimeA = "000150";

    in.nCountInputModeB_J8 = 6; // counts up
    in.nDotAdjB_J8 = 1;
    in.nMaxFreqB_J8 = 3;
    in.nOutputModeB_J8 = 13;
    in.lblCounterSettingB = "654321";
    in.lblHoldCounterB = "000005";
    // A prescale splits three and three: 099999 is 099.999, sent as 0x0999 at 0x550 and 0x0099 at
    // 0x552.
    in.lblMagnificationB = "099999";

    in.nSampleAvgB_F_J8 = 3;
    in.nDotAdjB_F_J8 = 2;
    in.nMaxFreqB_F_J8 = 2;
    in.nOutputModeB_F_J8 = 1;
    in.lblCounterSettingB_F = "012345";
    in.lblHoldCounterB_F = "001000";
    in.lblMagnificationB_F = "002500";

    in.nOutputMode_T_Dual_0_J8 = 1;
    in.nOutputMode_T_Dual_1_J8 = 0;
    in.lblTimerSetting_T_Dual_0 = "000100";
    in.lblTimerSetting_T_Dual_1 = "123456";
    in.lblHoldTime_T_Dual_0 = "000050";
    in.lblHoldTime_T_Dual_1 = "010000";

    in.nOutputMode_C_Dual_0_J8 = 1;
    in.nCountInputMode_C_Dual_1_J8 = 4; // counts down
    in.nMaxFreq_C_Dual_1_J8 = 1;
    in.nOutputMode_C_Dual_1_J8 = 12;
    in.lblCounterSetting_C_Dual_0 = "000500";
    in.lblHoldCounter_C_Dual_0 = "000010";
    // Because counter 1 counts down, this 999999 lands in the down slot as 0x0099 at 0x55A and
    // 0x9999 at 0x55C.
    in.lblCounterSetting_C_Dual_1 = "999999";
    in.lblHoldCounter_C_Dual_1 = "000200";

    in.nOutputModeA_Dual_F_J8 = 1;
    in.nOutputModeB_Dual_F_J8 = 0;
    in.nSampleAvgB_Dual_F_J8 = 1;
    in.nMaxFreqB_Dual_F_J8 = 3;
    in.lblCounterSettingA_Dual_F = "001500";
    in.lblCounterSettingB_Dual_F = "000750";
    in.lblHoldCounterB_Dual_F = "000300";
    return in;
}

// Every row of the window at its default.
EncoderInput_J8 plainSettings(int configuration)
{
    EncoderInput_J8 in = distinctSettings(configuration);
    for (QString* row : {&in.lblTimerSettingA, &in.lblHoldTimeA, &in.lblCounterSettingB, &in.lblHoldCounterB,
                         &in.lblCounterSettingB_F, &in.lblHoldCounterB_F, &in.lblTimerSetting_T_Dual_0,
                         &in.lblTimerSetting_T_Dual_1, &in.lblHoldTime_T_Dual_0, &in.lblHoldTime_T_Dual_1,
                         &in.lblCounterSetting_C_Dual_0, &in.lblHoldCounter_C_Dual_0,
                         &in.lblCounterSetting_C_Dual_1, &in.lblHoldCounter_C_Dual_1,
                         &in.lblCounterSettingA_Dual_F, &in.lblCounterSettingB_Dual_F, &in.lblHoldCounterB_Dual_F})
        *row = "000000";
    // Both magnifications become 001000, a prescale of 1.000, which encodes as 0x0000 at 0x550 and
    // 0x0001 at 0x552.
    in.lblMagnificationB = in.lblMagnificationB_F = "001000";
    return in;
}

} // namespace

TEST(ThirdSeriesPackedValues, ValueTextsBecomeEightDigitsInTheirLayout)
{
    struct Case {
        int flag;
        const char* text;
        int decimals;
        const char* digits; // "" when the text cannot be encoded
    };
    // With flag 1, the whole part fills the first four digits and the fraction, cut or padded to
    // the given decimals, is right-aligned in the last four. So 123.456 at 3 gives 0123 then 0456,
    // and 1.2345 at 3 gives 0001 then 0234. With flag 0, the digits are right-aligned in eight.
    // Empty text gives all zeros. Five whole digits, a second point, a sign or a letter give the
    // empty string.
    const Case cases[] = {
        {1, "9999.99", 2, "99990099"}, {1, "0000.05", 2, "00000005"}, {1, "1234.56", 2, "12340056"},
        {1, "001.000", 3, "00010000"}, {1, "123.456", 3, "01230456"}, {1, "1", 3, "00010000"},
        {1, "1.2345", 3, "00010234"},  {1, "12.", 2, "00120000"},     {1, "12", 2, "00120000"},
        {1, "", 2, "00000000"},        {1, " 12.5 ", 2, "00120050"},  {0, "", 2, "00000000"},
        {0, "000123", 2, "00000123"},  {0, "999999", 2, "00999999"},  {1, "12345.6", 2, ""},
        {1, "1a.00", 2, ""},           {1, "1.2.3", 2, ""},           {0, "-5", 2, ""},
        {0, "123456789", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fToBcdText(static_cast<std::uint8_t>(c.flag), c.text, static_cast<std::int16_t>(c.decimals)),
                  QString::fromLatin1(c.digits));
    }
    // A set value gives the same six digits wherever its point stands.
    using TextAndPoint = std::pair<const char*, int>;
    for (const auto& [text, p] : {TextAndPoint{"123456", 0}, TextAndPoint{"1234.56", 2}, TextAndPoint{"123.456", 3},
                                  TextAndPoint{"12345.6", 1}})
        EXPECT_EQ(fSixDigitText(text, p), "123456") << text;
    // The fraction of 12.3 is padded to two digits (30), and the whole result is then padded to
    // six: 001230.
    EXPECT_EQ(fSixDigitText("12.3", 2), "001230");
    EXPECT_EQ(fSixDigitText("1234567", 0), "");
}

TEST(ThirdSeriesPackedValues, ValuesLandInTheirRegistersFromTheDigitRows)
{
    struct Case {
        const char* what;
        int configuration;
        std::function<void(EncoderInput_J8&)> edit;
        Words expected;
        std::vector<int> notUsed;
    };
    // Times split as the first four digits in the upper word and the last two in the lower, so
    // 999999 gives 0x0099 then 0x9999. A prescale splits three and three, so 123456 gives 0x0456
    // at 0x550 and 0x0123 at 0x552.
    const Case cases[] = {
        {"time 9999.99", 0, [](auto& in) { in.lblHoldTimeA = "999999"; }, {{0x494, 0x0099}, {0x496, 0x9999}}, {}},
        {"time 0000.05", 0, [](auto& in) { in.lblHoldCounterB = "000005"; }, {{0x562, 0x0005}, {0x564, 0}}, {}},
        {"prescale 001.000", 0, [](auto& in) { in.lblMagnificationB = "001000"; },
         {{0x550, 0x0000}, {0x552, 0x0001}}, {}},
        {"prescale 123.456", 1, [](auto& in) { in.lblMagnificationB_F = "123456"; },
         {{0x550, 0x0456}, {0x552, 0x0123}}, {}},
        {"timer range 2, down, 000123", 0,
         [](auto& in) {
             // Mode code 5 (range 2 times two, plus direction 1) picks the slot at 0x47C. It also
             // sends 0x478 and 0x47A as zeros and leaves every other timer slot out.
             in.nTimeRangeA_J8 = 2;
             in.nCountDirectionA_J8 = 1;
             in.lblTimerSettingA = "000123";
         },
         {{0x45A, 0x0005}, {0x478, 0}, {0x47A, 0}, {0x47C, 0x0123}, {0x47E, 0}},
         {0x45C, 0x460, 0x464, 0x466, 0x46C, 0x470, 0x474, 0x480, 0x486, 0x490}},
        {"timer range 0, up, 1234.56", 0, [](auto& in) { in.lblTimerSettingA = "123456"; },
         {{0x45A, 0}, {0x45C, 0x0056}, {0x45E, 0x1234}}, {0x460, 0x464, 0x478}},
        {"counter B set value in an up-counting mode", 0,
         [](auto& in) {
             in.nCountInputModeB_J8 = 6;
             in.lblCounterSettingB = "123456";
         },
         {{0x556, 0x0056}, {0x558, 0x1234}}, {0x55A, 0x55C}},
        {"counter B set value in a down-counting mode", 0,
         [](auto& in) {
             // Input mode 7 counts down, so the value moves to 0x55A and 0x55C. Decimal point 3
             // leaves the six digits unchanged.
             in.nCountInputModeB_J8 = 7;
             in.nDotAdjB_J8 = 3;
             in.lblCounterSettingB = "123456";
         },
         {{0x55A, 0x0056}, {0x55C, 0x1234}}, {0x556, 0x558}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // plainSettings zeros every other row, so each case's single edit is the only non-default
        // value.
        EncoderInput_J8 in = plainSettings(c.configuration);
        c.edit(in);
        DeviceImage_J8 image;
        ASSERT_EQ(fCompileDownload_J8(in, 0, image), kErrOk);
        std::map<int, std::uint16_t> sent;
        for (const auto& [address, value] : wordsOf(fUsedRegisters_J8(fEncoderOrder_J8(in, 0), image)))
            sent[address] = value; // the counter and tachometer blocks never meet in one configuration
        for (const auto& [address, value] : c.expected) {
            ASSERT_TRUE(sent.count(address)) << std::hex << address;
            EXPECT_EQ(sent[address], value) << std::hex << address;
        }
        for (int address : c.notUsed)
            EXPECT_FALSE(sent.count(address)) << std::hex << address;
    }
}

TEST(ThirdSeriesPackedValues, EachTimerModeCodeSendsItsZerosAndItsSlotOnly)
{
    struct Slot {
        std::vector<int> zeros;
        int value;
    };
    // Indexed by mode code: the words sent as zeros ahead of each mode's slot, then the slot's
    // lower address, with its upper word two above it.
    const Slot timerSlots[8] = {{{}, 0x45C},
                           {{}, 0x460},
                           {{0x464}, 0x466},
                           {{0x46A}, 0x46C},
                           {{0x470, 0x472}, 0x474},
                           {{0x478, 0x47A}, 0x47C},
                           {{0x480, 0x482, 0x484}, 0x486},
                           {{0x48A, 0x48C, 0x48E}, 0x490}};
    for (int m = 0; m < 8; ++m) {
        SCOPED_TRACE(m);
        EncoderInput_J8 in = distinctSettings(0);
        in.nTimeRangeA_J8 = static_cast<std::uint8_t>(m / 2);
        in.nCountDirectionA_J8 = static_cast<std::uint8_t>(m % 2);
        DeviceImage_J8 image;
        ASSERT_EQ(fCompile_J8_TimerA(in, image), kErrOk);
        Words expected = {{0x45A, static_cast<std::uint16_t>(m)}};
        for (int z : timerSlots[m].zeros)
            expected.emplace_back(z, 0);
        // 123456: 1234.56 in the seconds range with decimals, a whole number otherwise.
        expected.emplace_back(timerSlots[m].value, m < 2 ? 0x0056 : 0x3456);
        // In range 0, the upper word holds the first four digits. In ranges 1 to 3, the lower word
        // holds the last four and the upper the first two.
        expected.emplace_back(timerSlots[m].value + 2, m < 2 ? 0x1234 : 0x0012);
        // The output time and output mode follow in every mode, after the slot, so used registers
        // come out in ascending address order.
        expected.insert(expected.end(), {{0x494, 0x0050}, {0x496, 0x0001}, {0x498, 7}});
        EXPECT_EQ(wordsOf(image.nImageTimer_J8.usedRegisters()), expected);
    }
}

TEST(ThirdSeriesEncoders, EveryConfigurationSendsItsRegisterMapInEncoderOrder)
{
    using E = BlockEncoder_J8;
    const Words timerA = {{0x45A, 0}, {0x45C, 0x0056}, {0x45E, 0x1234}, {0x494, 0x0050}, {0x496, 0x0001}, {0x498, 7}};
    // Traced from distinctSettings: 0x0999 and 0x0099 are prescale 099999, 1 is the decimal point,
    // 0x0021 and 0x6543 are the up-counting set value 654321, 6 is the input mode and 13 the
    // output mode.
    const Words counterB = {{0x54C, 3},      {0x550, 0x0999}, {0x552, 0x0099}, {0x554, 1}, {0x556, 0x0021},
                            {0x558, 0x6543}, {0x55E, 6},      {0x560, 13},     {0x562, 0x0005}, {0x564, 0}};
    // The tachometer also fills the counter's 0x54C to 0x560 range, from its own fields: 0x0500
    // and 0x0002 are prescale 002500, and 0x0045 and 0x0123 are the set value 012345.
    const Words tachoB = {{0x612, 1}, {0x614, 3}, {0x626, 0}, {0x628, 0x0010},
                          {0x54C, 2}, {0x550, 0x0500}, {0x552, 0x0002}, {0x554, 2},
                          {0x556, 0x0045}, {0x558, 0x0123}, {0x55E, 0}, {0x560, 0}};
    auto pair = [](int type) {
        // Only 0x670 changes between the three sub-types. The second counter's input mode 4 counts
        // down, which sends 999999 to 0x55A, and its output time 000200 becomes 0x0000 then
        // 0x0002.
        return Words{{0x670, static_cast<std::uint16_t>(type)},
                     {0x672, 0}, {0x674, 0x0005}, {0x676, 0x0010}, {0x678, 0}, {0x67A, 1},
                     // The pair's second counter: prescale 1.000 and decimal point 0
                     // whatever the window holds for counter B.
                     {0x54C, 1}, {0x550, 0}, {0x552, 0x0001}, {0x554, 0}, {0x55A, 0x0099}, {0x55C, 0x9999},
                     {0x55E, 4}, {0x560, 12}, {0x562, 0}, {0x564, 0x0002}};
    };
    // Timer_0's 000100 is 0x0000 then 0x0001 at 0x632, Timer_1's 123456 is 0x0056 then 0x1234 at
    // 0x636, and Timer_1's output time 010000 is 0x0000 then 0x0100 at 0x642.
    const Words dualTimer = {{0x630, 0}, {0x632, 0}, {0x634, 0x0001}, {0x636, 0x0056}, {0x638, 0x1234}, {0x63A, 1},
                             {0x63C, 0}, {0x63E, 0x0050}, {0x640, 0}, {0x642, 0}, {0x644, 0x0100}};
    // Set value A 001500 becomes 0x0000 and 0x0015 at 0x690. Set value B 000750 takes the
    // counter's up slot at 0x556 as 0x0050 and 0x0007.
    const Words dualTacho = {{0x690, 0}, {0x692, 0x0015}, {0x694, 1},
                             {0x612, 0}, {0x614, 1}, {0x626, 0}, {0x628, 0x0003},
                             // Prescale 1.000, decimal point 0, input mode and output code 0.
                             {0x54C, 3}, {0x550, 0}, {0x552, 0x0001}, {0x554, 0},
                             {0x556, 0x0050}, {0x558, 0x0007}, {0x55E, 0}, {0x560, 0}};
    auto join = [](Words a, const Words& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        int configuration;
        std::vector<E> encoders;
        Words words;
    };
    const Case cases[] = {
        {0, {E::TimerA, E::CounterB}, join(timerA, counterB)},
        {1, {E::TimerA, E::TachoB}, join(timerA, tachoB)},
        {2, {E::DualCounter1, E::DualCounter2}, pair(0)},
        {3, {E::DualCounter1, E::DualCounter2}, pair(1)},
        {4, {E::DualCounter1, E::DualCounter2}, pair(2)},
        {5, {E::DualTimer}, dualTimer},
        {6, {E::DualTachoA, E::DualTachoB}, dualTacho},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configuration);
        const EncoderInput_J8 in = distinctSettings(c.configuration);
        EXPECT_EQ(fConfiguration_J8(in), c.configuration);
        const auto encoders = fEncoderOrder_J8(in, 0);
        EXPECT_EQ(encoders, c.encoders);
        DeviceImage_J8 image;
        ASSERT_EQ(fCompileDownload_J8(in, 0, image), kErrOk);
        // The download is each encoder's words in turn, so configurations 0 and 1 send the timer's
        // words before channel B's.
        EXPECT_EQ(wordsOf(fUsedRegisters_J8(encoders, image)), c.words);

        // Every byte an encoder did not store keeps 0xFF and is not sent.
        for (E e : encoders)
            for (const DeviceImageBlock* b : fBlocksOf_J8(e, image))
                for (int a = b->first(); a <= b->last(); ++a) {
                    if (!b->used(a)) {
                        EXPECT_EQ(b->data(a), 0xFF) << std::hex << a;
                    }
                }
    }
}

TEST(ThirdSeriesEncoders, ChannelDownloadsExistOnlyBesideATimerOnChannelA)
{
    using E = BlockEncoder_J8;
    EXPECT_EQ(fEncoderOrder_J8(distinctSettings(0), 1), std::vector<E>{E::TimerA});
    EXPECT_EQ(fEncoderOrder_J8(distinctSettings(0), 2), std::vector<E>{E::CounterB});
    EXPECT_EQ(fEncoderOrder_J8(distinctSettings(1), 1), std::vector<E>{E::TimerA});
    EXPECT_EQ(fEncoderOrder_J8(distinctSettings(1), 2), std::vector<E>{E::TachoB});

    // Configurations 2 to 6 have no channel parts: the encoder list is empty, compiling fails with
    // kErrData and no block is left used.
    for (int configuration = 2; configuration <= 6; ++configuration)
        for (int group : {1, 2}) {
            SCOPED_TRACE(configuration * 10 + group);
            const EncoderInput_J8 in = distinctSettings(configuration);
            EXPECT_TRUE(fEncoderOrder_J8(in, group).empty());
            DeviceImage_J8 image;
            EXPECT_EQ(fCompileDownload_J8(in, group, image), kErrData);
            EXPECT_TRUE(nothingUsed(image));
        }

    // A channel-A download encodes the timer only.
    DeviceImage_J8 image;
    ASSERT_EQ(fCompileDownload_J8(distinctSettings(0), 1, image), kErrOk);
    EXPECT_FALSE(image.nImageTimer_J8.usedRegisters().empty());
    EXPECT_TRUE(image.nImageCounter_J8.usedRegisters().empty());
}

TEST(ThirdSeriesEncoders, AValueThatCannotBeEncodedLeavesNothingToSendAndCode23)
{
    struct Case {
        const char* what;
        int configuration;
        std::function<void(EncoderInput_J8&)> edit;
    };
    const Case cases[] = {
        {"timer A set value", 0, [](auto& in) { in.lblTimerSettingA = "12A456"; }},
        {"timer A output time", 1, [](auto& in) { in.lblHoldTimeA = "0001 0"; }},
        {"counter B prescale", 0, [](auto& in) { in.lblMagnificationB = "-01000"; }},
        {"counter B set value", 0, [](auto& in) { in.lblCounterSettingB = "12345"; }},
        {"tachometer startup time", 1, [](auto& in) { in.lblHoldCounterB_F = "00x000"; }},
        {"2-stage timer set value of Timer_1", 5, [](auto& in) { in.lblTimerSetting_T_Dual_1 = "00000F"; }},
        {"counter pair output time of counter B", 3, [](auto& in) { in.lblHoldCounter_C_Dual_1 = "00.200"; }},
        {"tachometer set value B", 6, [](auto& in) { in.lblCounterSettingB_Dual_F = ""; }},
        {"a time range the instrument lacks", 0, [](auto& in) { in.nTimeRangeA_J8 = 4; }},
        {"a count direction the instrument lacks", 1, [](auto& in) { in.nCountDirectionA_J8 = 2; }},
        {"an input mode with no set-value slot", 0, [](auto& in) { in.nCountInputModeB_J8 = 8; }},
        {"a decimal point beyond 3", 0, [](auto& in) { in.nDotAdjB_J8 = 4; }},
        {"a channel-B kind of neither counter nor tachometer", 0, [](auto& in) { in.nChannelBKind_J8 = 2; }},
        {"a counter pair sub-type of none of the three", 2, [](auto& in) { in.nDualCounterType_J8 = 3; }},
        {"a function group of neither kind", 5, [](auto& in) { in.nFuncGroup_J8 = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EncoderInput_J8 in = distinctSettings(c.configuration);
        DeviceImage_J8 image;
        ASSERT_EQ(fCompileDownload_J8(in, 0, image), kErrOk); // an earlier, good encoding
        c.edit(in);
        // The second compile must also clear what the first one stored; nothingUsed would fail if
        // a rejected compile left an earlier block behind.
        EXPECT_EQ(fCompileDownload_J8(in, 0, image), kErrData);
        EXPECT_TRUE(nothingUsed(image));
    }

    // A block encoder on its own leaves its blocks cleared too.
    EncoderInput_J8 in = distinctSettings(1);
    DeviceImage_J8 image;
    ASSERT_EQ(fCompile_J8_TachoB(in, image), kErrOk);
    in.lblMagnificationB_F = "0010.0";
    EXPECT_EQ(fCompile_J8_TachoB(in, image), kErrData);
    EXPECT_TRUE(image.nImageTacho_J8.usedRegisters().empty());
    EXPECT_TRUE(image.nImageTachoCounter_J8.usedRegisters().empty());
    // The rejected compile resets the stored byte to 0xFF as well as unmarking it.
    EXPECT_EQ(image.nImageTachoCounter_J8.data(0x550), 0xFF);
}

// A configuration is one row: whatever its downloads write and its compare
// checks must be the blocks its own encoders fill, in their order, or a
// download would send (or a compare read) a block nothing encoded.
TEST(ThirdSeriesEncoders, EachRowWritesAndComparesTheBlocksOfItsOwnEncoders)
{
    DeviceImage_J8 image;
    // Concatenates each encoder's blocks in encoder order, the order a row's writes and compare
    // steps must follow.
    const auto blocksOf = [&image](const std::vector<BlockEncoder_J8>& encoders) {
        std::vector<const DeviceImageBlock*> out;
        for (BlockEncoder_J8 e : encoders)
            for (const DeviceImageBlock* b : fBlocksOf_J8(e, image))
                out.push_back(b);
        return out;
    };
    const auto& rows = fConfigurations_J8();
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        SCOPED_TRACE(n);
        const ConfigurationJ8& c = rows[n];
        EXPECT_EQ(fConfiguration_J8(distinctSettings(static_cast<int>(n))), static_cast<int>(n));
        // Channel parts exist exactly when the row is marked as having channels A and B.
        EXPECT_EQ(c.channelA.has_value(), c.channelsAB);
        EXPECT_EQ(c.channelB.has_value(), c.channelsAB);
        for (const DownloadPartJ8* d : { &c.all, c.channelA ? &*c.channelA : nullptr, c.channelB ? &*c.channelB : nullptr }) {
            if (!d)
                continue;
            std::vector<const DeviceImageBlock*> written;
            // Only Words writes name a block; writes of other kinds are not checked against the
            // encoders.
            for (const WriteJ8& w : d->writes)
                if (w.kind == WriteJ8::Words)
                    written.push_back(&fBlock_J8(image, w.block));
            EXPECT_EQ(written, blocksOf(d->encoders));
            EXPECT_FALSE(d->checks.empty());
        }
        std::vector<const DeviceImageBlock*> compared;
        std::vector<BlockEncoder_J8> encoded;
        // Block steps must match the encoders' blocks, and Encode steps the encoders themselves;
        // steps of any other kind are skipped.
        for (const CompareJ8& step : c.compare) {
            if (step.kind == CompareJ8::Block)
                compared.push_back(&fBlock_J8(image, step.block));
            else if (step.kind == CompareJ8::Encode)
                encoded.push_back(step.encoder);
        }
        EXPECT_EQ(encoded, c.all.encoders);
        EXPECT_EQ(compared, blocksOf(c.all.encoders));
    }
}
