// Third-series downloads: the system flags whose nibbles a download
// replaces, and (through the third-series window) the downloads of every
// configuration into the simulated instrument.
#include "transfer/download_third_series.h"

#include <gtest/gtest.h>

using namespace varn;

namespace {

using Flags = std::array<std::uint8_t, 6>;

// What the instrument reported: every nibble different, so any nibble the
// download replaces shows.
constexpr Flags kRead { 0xAB, 0xCD, 0xEF, 0x9A, 0xBC, 0xDE };

// Fills channel A's timer and channel B's counter and tachometer fields with distinct values, and
// leaves the function-group bytes as constructed; the both-channels and per-channel cases below
// start from it.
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
    // As a tachometer, channel B replaces S5 whole but only halves of S2 to S4: the expected row
    // keeps the E of 0xEF, the A of 0x9A and the C of 0xBC.
    tacho.nChannelBKind_J8 = 1;
    EncoderInput_J8 range4 = timerAndCounter();
    // Range 4 still yields flags. S0 comes out 0x00 instead of the 0x50 of range 2, while S1 stays
    // 0x16.
    range4.nTimeRangeA_J8 = 4;

    EncoderInput_J8 dualTimer;
    dualTimer.nFuncGroup_J8 = 1;
    dualTimer.nDualFunc_J8 = 0;
    dualTimer.nSGWidth_J8 = 1;
    dualTimer.nOutputMode_T_Dual_0_J8 = 1;
    EncoderInput_J8 bothOneShot = dualTimer;
    // Making Timer_1 one-shot as well turns S1 from 0x11 into 0x13, which adds 0x02.
    bothOneShot.nOutputMode_T_Dual_1_J8 = 1;

    EncoderInput_J8 pair;
    pair.nFuncGroup_J8 = 1;
    pair.nDualFunc_J8 = 1;
    pair.nCountInputMode_C_Dual_1_J8 = 5;
    pair.nOutputMode_C_Dual_0_J8 = 1;
    pair.nInputMethod_J8 = 1;
    pair.nMaxFreq_C_Dual_1_J8 = 2;
    pair.nOutputMode_C_Dual_1_J8 = 12;
    // The three sub-types differ in S2's low nibble (0x50, 0x51, 0x52). Only the batch row also
    // replaces S5's low nibble.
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

    // part 0 is the whole download, 1 is channel A alone and 2 is channel B alone. Each expected
    // row is kRead with only the replaced nibbles changed.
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = fSysFlags_J8(c.in, c.part, kRead);
        // Asserting before dereferencing keeps an empty result from being read.
        ASSERT_TRUE(got.has_value());
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ((*got)[i], c.expected[i]) << "S" << i;
    }

    // A function group of 2, or dual function 3 within group 1, matches no configuration, so no
    // flags come back.
    EncoderInput_J8 unknown;
    unknown.nFuncGroup_J8 = 2;
    EXPECT_FALSE(fSysFlags_J8(unknown, 0, kRead).has_value());
    unknown.nFuncGroup_J8 = 1;
    unknown.nDualFunc_J8 = 3;
    EXPECT_FALSE(fSysFlags_J8(unknown, 0, kRead).has_value());
}
