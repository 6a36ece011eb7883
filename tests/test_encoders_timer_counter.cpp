// The device image of the timer series and the counter series: packed
// decimal digits, signs, used flags and the register maps of both encoders.
#include "base/errors.h"
#include "device/encoders_timer_counter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace varn;

namespace {

std::vector<int> addressesOf(const std::vector<RegisterWrite>& words)
{
    std::vector<int> out;
    for (const RegisterWrite& w : words)
        out.push_back(w.address);
    return out;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int a = first; a <= last; a += 2)
        out.push_back(a);
    return out;
}

// Every row of the timer set holds digits, as the window's rows always do.
EncoderInput_J2 timerSet(std::int16_t function = 0)
{
    EncoderInput_J2 in;
    in.nFuncMode = function;
    for (QString* row : {&in.lblHoldTime_A_J2, &in.lblDutyRatio_A_J2, &in.lblTimerSetting_A_J2,
                         &in.lblSettingValueOFF_B_J2, &in.lblSettingValueON_B_J2, &in.lblSV1_C_J2, &in.lblSV2_C_J2})
        *row = QStringLiteral("000000");
    return in;
}

EncoderInput_J4 counterSet(std::int16_t function = 3)
{
    EncoderInput_J4 in;
    in.nFuncMode = function;
    for (QString* row : {&in.lblMagnification_Comm_J4, &in.lblCounterSetting_1st_J4, &in.lblHoldCounter_1st_J4,
                         &in.lblCounterSetting_2nd_1_J4, &in.lblCounterSetting_2nd_2_J4, &in.lblHoldCounter_2nd_1_J4,
                         &in.lblHoldCounter_2nd_2_J4, &in.lblCounterSetting_batch_1_J4,
                         &in.lblCounterSetting_batch_2_J4, &in.lblHoldCounter_batch_J4,
                         &in.lblCounterSetting_freq_1_J4, &in.lblCounterSetting_freq_2_J4,
                         &in.lblAuto2ZeroTime_freq_J4, &in.lblDelay2StartTime_freq_J4})
        *row = QStringLiteral("000000");
    return in;
}

std::uint16_t reg(const DeviceImage_J4& image, int address)
{
    return image.nImageCommon_J4.contains(address) ? image.nImageCommon_J4.registerValue(address)
                                                   : image.nImageCounter_J4.registerValue(address);
}

} // namespace

// Each case edits one row or option of the all-zero inputs and picks a function. Functions below 3
// are compiled by the timer encoder and the rest by the counter encoder. Each expected register is
// checked by address. Other registers in the image are not checked.
TEST(TimerCounterEncoders, DigitsPackAsNibblesWithSignsAndPartialRows)
{
    // A lambda's edits reach only the encoder the function selects. Both input sets are handed to
    // it so that one case type serves both encoders.
    struct Case {
        const char* what;
        std::function<void(EncoderInput_J2&, EncoderInput_J4&)> edit;
        int function;
        std::map<int, std::uint16_t> registers;
    };
    // In every case the lower address takes the last four digits as nibbles and the next address
    // takes the first two: "123456" gives 0x3456, then 0x0012. A leading '-' takes the place of
    // the top digit and sets a sign register instead, 0x6C6 for the first set value and 0x6C8 for
    // the second. Duty ratio and the four-digit times keep only their last three or four digits,
    // so "999050" still gives 0x0050.
    const Case cases[] = {
        {"six digits 1 2 3 4 5 6 at A", [](auto& t, auto&) { t.lblTimerSetting_A_J2 = "123456"; }, 0,
         {{0x44A, 0x3456}, {0x44C, 0x0012}}},
        {"the separator slot never travels", [](auto& t, auto&) { t.lblSV2_C_J2 = "123456:"; }, 2,
         {{0x48A, 0x3456}, {0x48C, 0x0012}}},
        {"the cycle time of output mode Z sits where the set value does",
         [](auto& t, auto&) {
             // Output mode 9 is written to 0x444 as it stands. The cycle time "000250" packs into
             // 0x44A as 0x0250 and clears 0x44C.
             t.nOutputMode_A_J2 = 9;
             t.lblTimerSetting_A_J2 = "000250";
         },
         0, {{0x444, 9}, {0x44A, 0x0250}, {0x44C, 0}}},
        {"duty ratio 050", [](auto& t, auto&) { t.lblDutyRatio_A_J2 = "000050"; }, 0, {{0x44E, 0x0050}}},
        {"duty ratio 100", [](auto& t, auto&) { t.lblDutyRatio_A_J2 = "000100"; }, 0, {{0x44E, 0x0100}}},
        {"duty ratio reads elements 3..5 only", [](auto& t, auto&) { t.lblDutyRatio_A_J2 = "999050"; }, 0,
         {{0x44E, 0x0050}}},
        {"signed -12345", [](auto&, auto& c) { c.lblCounterSetting_1st_J4 = "-12345"; }, 3,
         {{0x6AC, 0x2345}, {0x6AE, 0x0001}, {0x6C6, 1}, {0x6C8, 0}}},
        {"signed - 9 9 9 9 9", [](auto&, auto& c) { c.lblCounterSetting_1st_J4 = "-99999"; }, 3,
         {{0x6AC, 0x9999}, {0x6AE, 0x0009}, {0x6C6, 1}, {0x6C8, 0}}},
        {"signed - 0 0 1 2 3", [](auto&, auto& c) { c.lblCounterSetting_1st_J4 = "-00123"; }, 5,
         {{0x6AC, 0x0123}, {0x6AE, 0}, {0x6C6, 1}}},
        {"a positive set value has sign 0", [](auto&, auto& c) { c.lblCounterSetting_2nd_2_J4 = "654321"; }, 4,
         {{0x6B0, 0x4321}, {0x6B2, 0x0065}, {0x6C8, 0}}},
        {"set value 2 signs into 0x6C8", [](auto&, auto& c) { c.lblCounterSetting_2nd_2_J4 = "-00001"; }, 4,
         {{0x6B0, 0x0001}, {0x6C6, 0}, {0x6C8, 1}}},
        {"auto-zero time 0 0 9 9 9 9", [](auto&, auto& c) { c.lblAuto2ZeroTime_freq_J4 = "009999"; }, 8,
         {{0x6C2, 0x9999}}},
        {"start-up time reads elements 2..5 only", [](auto&, auto& c) { c.lblDelay2StartTime_freq_J4 = "770150"; },
         8, {{0x6C4, 0x0150}}},
        {"prescale 001.000", [](auto&, auto& c) { c.lblMagnification_Comm_J4 = "001000"; }, 6,
         {{0x6A8, 0x1000}, {0x6AA, 0x0000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each input set is given a function its own encoder accepts: 0 for the timer set and 3
        // for the counter set. Only the one that matches the case's function is compiled.
        EncoderInput_J2 t = timerSet(static_cast<std::int16_t>(c.function < 3 ? c.function : 0));
        EncoderInput_J4 k = counterSet(static_cast<std::int16_t>(c.function >= 3 ? c.function : 3));
        c.edit(t, k);
        // Timer functions are 0, 1 and 2, so a case with function 5 or 8 takes the counter branch.
        if (c.function < 3) {
            DeviceImage_J2 image;
            ASSERT_EQ(fCompile_J2(t, image), kErrOk);
            for (const auto& [address, value] : c.registers) {
                EXPECT_EQ(image.nImage_J2.registerValue(address), value) << std::hex << address;
                // For each expected register, the used flag is checked at the address and at the
                // address after it.
                EXPECT_TRUE(image.nImage_J2.used(address) && image.nImage_J2.used(address + 1));
            }
        } else {
            DeviceImage_J4 image;
            ASSERT_EQ(fCompile_J4(k, image), kErrOk);
            for (const auto& [address, value] : c.registers)
                EXPECT_EQ(reg(image, address), value) << std::hex << address;
        }
    }
}

TEST(TimerCounterEncoders, TimerSeriesWritesTheSame28RegistersWhateverTheFunction)
{
    // The five common registers skip 0x43A, which is checked below to stay unused.
    std::vector<int> expected = {0x432, 0x434, 0x436, 0x438, 0x43C};
    // The three runs add 8, 8 and 7 addresses: 0x440..0x44E, 0x460..0x46E and 0x480..0x48C in
    // steps of 2. With the five common registers that makes 28.
    for (const auto& run : {range(0x440, 0x44E), range(0x460, 0x46E), range(0x480, 0x48C)})
        expected.insert(expected.end(), run.begin(), run.end());
    ASSERT_EQ(expected.size(), 28u);

    // The address list is the same for functions 0, 1 and 2, so rows of the functions that are not
    // selected are still written.
    for (std::int16_t function : {0, 1, 2}) {
        SCOPED_TRACE(function);
        EncoderInput_J2 in = timerSet(function);
        // Nonzero option values show where each one lands: key protect at 0x43C, timer range ON of
        // B at 0x462 and setting mode of C at 0x480.
        in.nKeyProtect = 1;
        in.nTimerRangeON_B_J2 = 7;
        in.nSettingMode_C_J2 = 1;
        DeviceImage_J2 image;
        ASSERT_EQ(fCompile_J2(in, image), kErrOk);
        const auto words = fUsedRegisters_J2(image);
        // The comparison is of ordered vectors, so fUsedRegisters_J2 must return its writes in
        // ascending address order, exactly as listed.
        EXPECT_EQ(addressesOf(words), expected);
        EXPECT_EQ(image.nImage_J2.registerValue(0x432), function);
        EXPECT_EQ(image.nImage_J2.registerValue(0x43C), 1);
        EXPECT_EQ(image.nImage_J2.registerValue(0x462), 7);
        EXPECT_EQ(image.nImage_J2.registerValue(0x480), 1);
        EXPECT_FALSE(image.nImage_J2.used(0x43A));
    }
}

TEST(TimerCounterEncoders, CounterSeriesWritesFiveCommonAndAll21CounterRegistersByTheFunctionMap)
{
    // Distinct option values, so that each register shows where it came from.
    EncoderInput_J4 in = counterSet();
    in.nSGWidth_J4 = 1;
    in.nInputMethod_J4 = 1;
    in.nKPLevel_J4 = 4;
    in.nKeyProtect = 1;
    in.nMaxFreq_J4 = 1;
    in.nDotAdj_J4 = 2;
    in.lblMagnification_Comm_J4 = "012345";
    in.nCountInputMode_1st_J4 = 1;
    in.nOutputMode_1st_J4 = 11;
    in.lblCounterSetting_1st_J4 = "000111";
    in.lblHoldCounter_1st_J4 = "000511";
    in.nCountInputMode_2nd_J4 = 2;
    in.nOutputMode_2nd_J4 = 10;
    in.lblCounterSetting_2nd_1_J4 = "-00221";
    in.lblCounterSetting_2nd_2_J4 = "-00222";
    in.lblHoldCounter_2nd_1_J4 = "000521";
    in.lblHoldCounter_2nd_2_J4 = "000522";
    in.nCountInputMode_batch_J4 = 4;
    in.nOutputMode_batch_J4 = 9;
    in.lblCounterSetting_batch_1_J4 = "000661";
    in.lblCounterSetting_batch_2_J4 = "-00662";
    in.lblHoldCounter_batch_J4 = "000566";
    in.nOutputMode_freq_J4 = 3;
    in.nSampleAvg_freq_J4 = 2;
    in.lblCounterSetting_freq_1_J4 = "000881";
    in.lblCounterSetting_freq_2_J4 = "000882";
    in.lblAuto2ZeroTime_freq_J4 = "000883";
    in.lblDelay2StartTime_freq_J4 = "000884";

    //                         0x6A0  6A2   6AC    6B0    6B4    6B8    6BC 6BE 6C0  6C2    6C4    6C6 6C8
    struct Row {
        // function selects the encoder's map. values holds the expected word for each entry of
        // addresses, index for index.
        int function;
        std::uint16_t values[13];
    };
    const int addresses[13] = {0x6A0, 0x6A2, 0x6AC, 0x6B0, 0x6B4, 0x6B8, 0x6BC,
                               0x6BE, 0x6C0, 0x6C2, 0x6C4, 0x6C6, 0x6C8};
    // The rows trace the options above. Function 4 puts count mode 2 and output mode 10 at 0x6A0
    // and 0x6A2. It packs "-00221" and "-00222" to 0x0221 and 0x0222 and sets both sign registers.
    // Function 8 fills 0x6BE..0x6C4 with output mode 3, averaging 2 and the two times. Functions 3
    // and 5 give the same row. Any register a function does not feed reads 0.
    const Row rows[] = {
        {3, {1, 11, 0x0111, 0, 0x0511, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, {2, 10, 0x0221, 0x0222, 0x0521, 0x0522, 0, 0, 0, 0, 0, 1, 1}},
        {5, {1, 11, 0x0111, 0, 0x0511, 0, 0, 0, 0, 0, 0, 0, 0}},
        {6, {4, 9, 0x0661, 0x0662, 0x0566, 0, 0, 0, 0, 0, 0, 0, 1}},
        {7, {3, 9, 0x0661, 0, 0x0566, 0, 4, 0, 0, 0, 0, 0, 0}}, // 0x6A0 constant 3, ADD/SUB to 0x6BC
        {8, {3, 0, 0x0881, 0x0882, 0, 0, 0, 3, 2, 0x0883, 0x0884, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.function);
        in.nFuncMode = static_cast<std::int16_t>(r.function);
        DeviceImage_J4 image;
        ASSERT_EQ(fCompile_J4(in, image), kErrOk);
        // Every function writes the same five common registers.
        EXPECT_EQ(addressesOf(image.nImageCommon_J4.usedRegisters()),
                  (std::vector<int>{0x432, 0x434, 0x436, 0x438, 0x43C}));
        // All 21 counter registers, 0x6A0..0x6C8 in steps of 2, are marked used for every
        // function, including those that hold 0.
        EXPECT_EQ(addressesOf(image.nImageCounter_J4.usedRegisters()), range(0x6A0, 0x6C8));
        EXPECT_EQ(fUsedRegisters_J4(image).size(), 26u);
        EXPECT_EQ(reg(image, 0x432), r.function);
        // These registers keep the same value whatever the function. The prescale "012345" packs
        // to 0x2345 and 0x0001.
        EXPECT_EQ(reg(image, 0x434), 1);
        EXPECT_EQ(reg(image, 0x438), 4);
        EXPECT_EQ(reg(image, 0x43C), 1);
        EXPECT_EQ(reg(image, 0x6A4), 1);
        EXPECT_EQ(reg(image, 0x6A6), 2);
        EXPECT_EQ(reg(image, 0x6A8), 0x2345);
        EXPECT_EQ(reg(image, 0x6AA), 0x0001);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(reg(image, addresses[i]), r.values[i]) << std::hex << addresses[i];
    }
}

TEST(TimerCounterEncoders, AValueThatCannotBeEncodedProducesNothingAndCode23)
{
    // A case carries either a timer edit or a counter edit. Which one is set chooses the encoder.
    struct Case {
        const char* what;
        std::function<void(EncoderInput_J2&)> editTimer;
        std::function<void(EncoderInput_J4&)> editCounter;
    };
    const Case cases[] = {
        {"a hexadecimal letter in a timer row", [](auto& t) { t.lblSV2_C_J2 = "12A456"; }, {}},
        {"a blank digit", [](auto& t) { t.lblSettingValueON_B_J2 = "12 456"; }, {}},
        {"a sign in an unsigned row", [](auto& t) { t.lblHoldTime_A_J2 = "-00100"; }, {}},
        {"a row with a missing cell", [](auto& t) { t.lblTimerSetting_A_J2 = "12345"; }, {}},
        {"a duty ratio with a bad cell", [](auto& t) { t.lblDutyRatio_A_J2 = "0000x0"; }, {}},
        {"no function chosen", [](auto& t) { t.nFuncMode = -1; }, {}},
        {"a counter function in the timer encoder", [](auto& t) { t.nFuncMode = 3; }, {}},
        {"a sign after element 0", {}, [](auto& c) { c.lblCounterSetting_1st_J4 = "1-2345"; }},
        {"a bad prescale cell", {}, [](auto& c) { c.lblMagnification_Comm_J4 = "00100?"; }},
        {"a bad four-digit time", {}, [](auto& c) {
             c.nFuncMode = 8;
             c.lblAuto2ZeroTime_freq_J4 = "00F999";
         }},
        {"a timer function in the counter encoder", {}, [](auto& c) { c.nFuncMode = 2; }},
    };
    // Each failing encoding must return kErrData and leave no register marked used.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.editTimer) {
            EncoderInput_J2 in = timerSet(1);
            DeviceImage_J2 image;
            // The image is first filled by a good encoding. An empty image after the bad one then
            // shows that the failing call cleared what the earlier call had written.
            ASSERT_EQ(fCompile_J2(in, image), kErrOk); // an earlier, good encoding
            c.editTimer(in);
            EXPECT_EQ(fCompile_J2(in, image), kErrData);
            EXPECT_TRUE(image.nImage_J2.usedRegisters().empty());
        } else {
            // Counter cases start from function 3. The four-digit-time case switches to 8 itself
            // so that the time row is read.
            EncoderInput_J4 in = counterSet(3);
            DeviceImage_J4 image;
            ASSERT_EQ(fCompile_J4(in, image), kErrOk);
            c.editCounter(in);
            EXPECT_EQ(fCompile_J4(in, image), kErrData);
            EXPECT_TRUE(image.nImageCommon_J4.usedRegisters().empty());
            EXPECT_TRUE(image.nImageCounter_J4.usedRegisters().empty());
        }
    }
}

// Encoding into an image that already holds an earlier result must leave only the new result.
TEST(TimerCounterEncoders, EncodingAgainLeavesNoTraceOfTheFirstEncoding)
{
    EncoderInput_J4 in = counterSet(4);
    in.lblCounterSetting_2nd_2_J4 = "-12345";
    in.lblHoldCounter_2nd_2_J4 = "000900";
    DeviceImage_J4 image;
    ASSERT_EQ(fCompile_J4(in, image), kErrOk);
    ASSERT_EQ(reg(image, 0x6C8), 1);

    // Function 3 does not feed the second set value, hold value or its sign. The registers that
    // function 4 wrote there, such as 0x6C8 = 1 and 0x6B8 from "000900", must therefore read 0
    // again.
    in.nFuncMode = 3;
    ASSERT_EQ(fCompile_J4(in, image), kErrOk);
    for (int a : {0x6B0, 0x6B2, 0x6B8, 0x6BA, 0x6C8})
        EXPECT_EQ(reg(image, a), 0) << std::hex << a;
}
