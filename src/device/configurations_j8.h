#pragma once
// The seven function configurations of the third series, one row each:
// the function bytes that select it, its panels, titles and diagrams in the
// window, the encoders and value checks of its downloads with their writes
// in order, and the steps of its compare. The window, the downloads and the
// compare walk these rows; adding a configuration is a row.
#include "device/diagram_names_j8.h"
#include "device/encoders_third_series.h"
#include "device/settings_j8.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace varn {

// The blocks of the device image.
enum class BlockJ8 { Timer, Counter, Tacho, TachoCounter, DualTimer, DualCounter, DualTacho };
const DeviceImageBlock& fBlock_J8(const DeviceImage_J8& image, BlockJ8 block);

// The panels of the window's two columns, by the window's names.
enum class PanelJ8 { picST_A, picDC_A, picDT_A, picDF_A, picSC_B, picSF_B, picDC_B, picDT_B, picDF_B };

// One step of a download's data.
struct WriteJ8 {
    enum Kind : std::uint8_t {
        Register,    // address := value
        Words,       // the used words of a block
        SignalWidth, // 0x49A := the signal width
        Common,      // 0x49A := signal width, 0x54E := NPN/PNP, 0x696 := power saving
        Progress,    // a step of the progress bar
    };
    Kind kind;
    int address = 0;
    int value = 0;
    BlockJ8 block = BlockJ8::Timer;
};

// A download of a configuration: the values it checks (in order, each only
// when the one before passed), the encoders that fill its blocks, and its
// data writes in order.
struct DownloadPartJ8 {
    std::vector<std::int16_t (*)(const SettingsJ8&)> checks;
    std::vector<BlockEncoder_J8> encoders;
    std::vector<WriteJ8> writes;
    bool stepAfterEnd = false; // a bar step after 0x500 := 1
};

// One step of the compare.
struct CompareJ8 {
    enum Kind : std::uint8_t {
        Register, // the instrument's byte at address against value; a difference ends the compare there
        Encode,   // run a block encoder; a failure ends the compare with code 23
        Block,    // every used byte of a block, ascending
    };
    Kind kind;
    int address = 0;
    int value = 0;
    BlockEncoder_J8 encoder = BlockEncoder_J8::TimerA;
    BlockJ8 block = BlockJ8::Timer;
};

struct ConfigurationJ8 {
    // The function bytes that select it; -1 where it does not consult one.
    int nFuncGroup_J8;
    int nChannelBKind_J8;
    int nDualFunc_J8;
    int nDualCounterType_J8;
    // The window: the panel shown in each column, the channel titles
    // (string-table texts) and the diagrams loaded.
    PanelJ8 panelA;
    PanelJ8 panelB;
    int titleA;
    int titleB;
    std::vector<DiagramJ8> diagrams;
    bool channelsAB; // the timer beside a counter or tachometer: Download A/B and tab B's picture
    bool tabB;       // whether tab B can be chosen
    bool counterAInputs; // counter A's own input and speed rows (two 1-stage counters)
    // Downloads by nDownloadGroup: 0 the whole configuration, 1 channel A,
    // 2 channel B (the last two only beside each other).
    DownloadPartJ8 all;
    std::optional<DownloadPartJ8> channelA;
    std::optional<DownloadPartJ8> channelB;
    std::vector<CompareJ8> compare;
};

const std::vector<ConfigurationJ8>& fConfigurations_J8();

// The configuration the function bytes select, or -1 when they select none.
template <class Settings>
int fConfiguration_J8(const Settings& s)
{
    auto matches = [](int wanted, std::uint8_t actual) { return wanted < 0 || wanted == actual; };
    const auto& rows = fConfigurations_J8();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ConfigurationJ8& c = rows[i];
        if (matches(c.nFuncGroup_J8, s.nFuncGroup_J8) && matches(c.nChannelBKind_J8, s.nChannelBKind_J8)
            && matches(c.nDualFunc_J8, s.nDualFunc_J8) && matches(c.nDualCounterType_J8, s.nDualCounterType_J8))
            return static_cast<int>(i);
    }
    return -1;
}

// The download of a configuration's group (0 all, 1 channel A, 2 channel
// B), or nullptr when the configuration has none for it.
const DownloadPartJ8* fDownloadOf_J8(int configuration, int nDownloadGroup);

// The encoders of a download, in order; an empty list when the settings
// select no configuration or it has no download of that group.
std::vector<BlockEncoder_J8> fEncoderOrder_J8(const EncoderInput_J8& in, int nDownloadGroup);

// Runs the encoders of fEncoderOrder_J8 into the image. 0, or 23 when the
// list is empty or an encoder fails; then every block of the image is left
// cleared (0xFF, nothing used), so no partly encoded image can be sent.
std::int16_t fCompileDownload_J8(const EncoderInput_J8& in, int nDownloadGroup, DeviceImage_J8& image);

// The used registers of the encoders' blocks, encoder by encoder and block
// by block in ascending addresses: the data words a download sends.
std::vector<RegisterWrite> fUsedRegisters_J8(const std::vector<BlockEncoder_J8>& encoders,
                                             const DeviceImage_J8& image);

} // namespace varn
