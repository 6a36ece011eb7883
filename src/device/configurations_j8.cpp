/*
 * Builds the table of the third series' seven configurations and the calls that read it. Each row
 * is put together from small write and compare builders, and timerAndChannelB and counterPair
 * produce the rows that differ only in a kind or sub-type. A row's position is its configuration
 * number. fConfiguration_J8 finds that number from the settings' function bytes, fDownloadOf_J8
 * picks the row's download for a group, and fCompileDownload_J8 runs its encoders on a copy of the
 * device image, keeping the result only when all of them succeed.
 */
#include "device/configurations_j8.h"

#include "base/errors.h"
#include "device/value_checks_j8.h"

namespace varn {

namespace {

// The function-byte registers for the group, channel B's kind and the dual function; the downloads
// write them and the compares check them.
constexpr int kRegGroup = 0x606;
constexpr int kRegChannelBKind = 0x610;
constexpr int kRegDualFunc = 0x630;

using B = BlockJ8;
using E = BlockEncoder_J8;
using P = PanelJ8;
using D = DiagramJ8;

// Shorthands for one write step: a register value, a block's used words, or an addressless step.
WriteJ8 reg(int address, int value) { return { WriteJ8::Register, address, value }; }
WriteJ8 words(BlockJ8 block) { return { WriteJ8::Words, 0, 0, block }; }
const WriteJ8 kStep { WriteJ8::Progress };
const WriteJ8 kCommon { WriteJ8::Common };
const WriteJ8 kSignalWidth { WriteJ8::SignalWidth };

CompareJ8 same(int address, int value) { return { CompareJ8::Register, address, value }; }
CompareJ8 encode(BlockEncoder_J8 encoder) { return { CompareJ8::Encode, 0, 0, encoder }; }
CompareJ8 block(BlockJ8 b) { return { CompareJ8::Block, 0, 0, BlockEncoder_J8::TimerA, b }; }

// The writes of the blocks: 0x606 := 0 and the timer words; channel B of a
// function group, its kind and its words; the 2-stage timer; the counter
// pair; the tachometer with two set values.
std::vector<WriteJ8> timerBlock() { return { reg(kRegGroup, 0), words(B::Timer) }; }
// Kind 0 puts a counter on channel B and writes its words; any other kind writes the tachometer
// words and then the tachometer-counter words. Both first set the group register.
std::vector<WriteJ8> channelB(int group, int kind)
{
    if (kind == 0)
        return { reg(kRegGroup, group), reg(kRegChannelBKind, 0), words(B::Counter) };
    return { reg(kRegGroup, group), reg(kRegChannelBKind, 1), words(B::Tacho), words(B::TachoCounter) };
}
// Joins the parts in the given order, which is the order of the download's writes.
std::vector<WriteJ8> concat(std::initializer_list<std::vector<WriteJ8>> parts)
{
    std::vector<WriteJ8> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Timer A beside a counter (kind 0) or a tachometer (kind 1) on channel B.
ConfigurationJ8 timerAndChannelB(int kind)
{
    // Kind 0 pairs timer A with counter B, and kind 1 pairs it with tachometer B. Column B's
    // panel, title, diagram and encoder follow the kind: kind 1 gives picSF_B, title 187 and
    // TachoB.
    const E encoderB = kind == 0 ? E::CounterB : E::TachoB;
    ConfigurationJ8 c {
        0, kind, -1, -1,
        P::picST_A, kind == 0 ? P::picSC_B : P::picSF_B, 155, kind == 0 ? 226 : 187,
        { D::TimerA, kind == 0 ? D::CounterB : D::TachoB }, true, true, false,
        { { &fCheckTimerA_J8, &fCheckChannelB_J8 }, { E::TimerA, encoderB },
            concat({ timerBlock(), { kStep }, channelB(0, kind), { kCommon } }), true },
        DownloadPartJ8 { { &fCheckTimerA_J8 }, { E::TimerA }, concat({ timerBlock(), { kStep, kCommon } }) },
        DownloadPartJ8 { { &fCheckChannelB_J8 }, { encoderB }, concat({ channelB(0, kind), { kStep, kCommon } }) },
        { same(kRegGroup, 0), encode(E::TimerA), block(B::Timer), same(kRegChannelBKind, kind), encode(encoderB) },
    };
    // The compare ends with channel B's blocks: one counter block for kind 0, the tachometer and
    // its counter for kind 1.
    if (kind == 0)
        c.compare.push_back(block(B::Counter));
    else
        c.compare.insert(c.compare.end(), { block(B::Tacho), block(B::TachoCounter) });
    return c;
}

// The counter pair of a sub-type: 0 with a total counter, 1 with a batch
// counter, 2 two 1-stage counters.
ConfigurationJ8 counterPair(int type, int titleA)
{
    // All three sub-types share dual-function value 1 and the same writes and compare. Only type 2
    // gets two diagrams, tab B and counter A's own inputs. There are no channel downloads, so
    // groups 1 and 2 give nullptr.
    return {
        1, -1, 1, type,
        P::picDC_A, P::picDC_B, titleA, 226,
        type == 2 ? std::vector<DiagramJ8> { D::PairCounterB, D::SingleCounterA } : std::vector<DiagramJ8> { D::CounterPair },
        false, type == 2, type == 2,
        { { &fCheckDualCounter_J8 }, { E::DualCounter1, E::DualCounter2 },
            { reg(kRegGroup, 1), reg(kRegDualFunc, 1), words(B::DualCounter), reg(kRegChannelBKind, 0), words(B::Counter),
                kStep, kCommon } },
        std::nullopt, std::nullopt,
        { same(kRegGroup, 1), same(kRegDualFunc, 1), encode(E::DualCounter1), encode(E::DualCounter2),
            block(B::DualCounter), block(B::Counter) },
    };
}

} // namespace

// DualTacho, and any value outside the enum, fall through to the dual-tachometer block.
const DeviceImageBlock& fBlock_J8(const DeviceImage_J8& image, BlockJ8 block)
{
    switch (block) {
    case BlockJ8::Timer: return image.nImageTimer_J8;
    case BlockJ8::Counter: return image.nImageCounter_J8;
    case BlockJ8::Tacho: return image.nImageTacho_J8;
    case BlockJ8::TachoCounter: return image.nImageTachoCounter_J8;
    case BlockJ8::DualTimer: return image.nImageDualTimer_J8;
    case BlockJ8::DualCounter: return image.nImageDualCounter_J8;
    case BlockJ8::DualTacho: break;
    }
    return image.nImageDualTacho_J8;
}

const std::vector<ConfigurationJ8>& fConfigurations_J8()
{
    // A function-local static, built on the first call and shared afterwards; the numbers in the
    // row comments are the configuration numbers.
    static const std::vector<ConfigurationJ8> table = {
        timerAndChannelB(0),  // 0 Timer + 1-stage Counter
        timerAndChannelB(1),  // 1 Timer + Tachometer
        counterPair(0, 228),  // 2 1-stage Counter + Total Counter
        counterPair(1, 229),  // 3 1-stage Counter + Batch Counter
        counterPair(2, 226),  // 4 1-stage Counter ( x 2 )
        {
            // 5 2-stage Timer
            1, -1, 0, -1,
            P::picDT_A, P::picDT_B, 197, 197, { D::DualTimer }, false, false, false,
            { { &fCheckDualTimer_J8 }, { E::DualTimer }, { reg(kRegGroup, 1), words(B::DualTimer), kCommon, kStep } },
            std::nullopt, std::nullopt,
            { same(kRegGroup, 1), same(kRegDualFunc, 0), encode(E::DualTimer), block(B::DualTimer) },
        },
        {
            // 6 Tachometer with two set values
            1, -1, 2, -1,
            P::picDF_A, P::picDF_B, 187, 187, { D::DualTacho }, false, false, false,
            { { &fCheckDualTacho_J8 }, { E::DualTachoA, E::DualTachoB },
                concat({ { reg(kRegDualFunc, 2), words(B::DualTacho) }, channelB(1, 1), { kSignalWidth, kStep, kCommon } }) },
            std::nullopt, std::nullopt,
            { same(kRegGroup, 1), same(kRegDualFunc, 2), encode(E::DualTachoA), encode(E::DualTachoB), block(B::DualTacho),
                block(B::Tacho), block(B::TachoCounter) },
        },
    };
    return table;
}

const DownloadPartJ8* fDownloadOf_J8(int configuration, int nDownloadGroup)
{
    const auto& rows = fConfigurations_J8();
    // An out-of-range configuration, including the -1 of unmatched settings, gives nullptr instead
    // of indexing the table.
    if (configuration < 0 || configuration >= static_cast<int>(rows.size()))
        return nullptr;
    const ConfigurationJ8& c = rows[static_cast<std::size_t>(configuration)];
    switch (nDownloadGroup) {
    case 0: return &c.all;
    // Groups 1 and 2 exist only for rows with channel downloads; rows 2 to 6 have none and give
    // nullptr.
    case 1: return c.channelA ? &*c.channelA : nullptr;
    case 2: return c.channelB ? &*c.channelB : nullptr;
    default: return nullptr;
    }
}

std::vector<BlockEncoder_J8> fEncoderOrder_J8(const EncoderInput_J8& in, int nDownloadGroup)
{
    const DownloadPartJ8* d = fDownloadOf_J8(fConfiguration_J8(in), nDownloadGroup);
    return d ? d->encoders : std::vector<BlockEncoder_J8> {};
}

std::int16_t fCompileDownload_J8(const EncoderInput_J8& in, int nDownloadGroup, DeviceImage_J8& image)
{
    const std::vector<BlockEncoder_J8> encoders = fEncoderOrder_J8(in, nDownloadGroup);
    // Encoders work on a copy, so the caller's image is untouched until every one has succeeded.
    DeviceImage_J8 work = image;
    bool ok = !encoders.empty();
    // An empty encoder list already counts as failure, and once an encoder fails, && skips the
    // rest, so later encoders never run.
    for (BlockEncoder_J8 e : encoders)
        ok = ok && fRunBlockEncoder_J8(e, in, work) == kErrOk;
    if (!ok) {
        // On failure every block of the caller's image is cleared to 0xFF with nothing used, not
        // only the blocks the encoders would touch.
        for (DeviceImageBlock* b : {&image.nImageTimer_J8, &image.nImageCounter_J8, &image.nImageTacho_J8,
                                    &image.nImageTachoCounter_J8, &image.nImageDualTimer_J8,
                                    &image.nImageDualCounter_J8, &image.nImageDualTacho_J8})
            b->clear(0xFF, false);
        return kErrData;
    }
    image = std::move(work);
    return kErrOk;
}

std::vector<RegisterWrite> fUsedRegisters_J8(const std::vector<BlockEncoder_J8>& encoders,
                                             const DeviceImage_J8& image)
{
    std::vector<RegisterWrite> out;
    // The order follows the encoder list, then fBlocksOf_J8's block order, then each block's own
    // register order.
    for (BlockEncoder_J8 e : encoders)
        for (const DeviceImageBlock* b : fBlocksOf_J8(e, image)) {
            const auto words = b->usedRegisters();
            out.insert(out.end(), words.begin(), words.end());
        }
    return out;
}

} // namespace varn
