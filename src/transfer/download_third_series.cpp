// The third-series downloads: check the values, encode, prove the
// instrument is ours and of the third series, then 0x4E0 := 0, the
// configuration registers and the used words of the blocks, the common
// flags, the system flags, 0x500 := 1, 8 s, the vendor frame 0xDD, 4 s,
// and key protection 0x4FE as the last exchange.
#include "transfer/download_third_series.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "device/encoder_input_j8.h"
#include "device/configurations_j8.h"
#include "editor_common/settings_family.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"

#include <exception>
#include <vector>

namespace varn {

namespace {

constexpr int kRegStart = 0x4E0; // := 0 before the data
constexpr int kRegEnd = 0x500;   // := 1 after it
constexpr int kRegKeyProtect = 0x4FE;
constexpr int kRegSysFlags = 0x6F4; // six bytes

std::int16_t writeWords(const DeviceImageBlock& block)
{
    for (const RegisterWrite& w : block.usedRegisters())
        if (const std::int16_t code = fWriteOne(w.address, w.value))
            return code;
    return 0;
}

// 0x49A := signal width, 0x54E := NPN/PNP, 0x696 := power saving; 0 or 1.
std::int16_t writeCommonFlags(const EncoderInput_J8& in)
{
    for (const auto& [address, value] :
        { std::pair { 0x49A, in.nSGWidth_J8 }, std::pair { 0x54E, in.nInputMethod_J8 }, std::pair { 0x696, in.nPowerSaving_J8 } })
        if (fWriteOne(address, value) != 0)
            return 1;
    return 0;
}

// The data of a download as its configuration's row lists it, to station
// nDeviceID: 0 or the code of the first failed write.
std::int16_t writeData(const std::vector<WriteJ8>& writes, const EncoderInput_J8& in, const DeviceImage_J8& image)
{
    for (const WriteJ8& w : writes) {
        std::int16_t r = 0;
        switch (w.kind) {
        case WriteJ8::Register: r = fWriteOne(w.address, w.value); break;
        case WriteJ8::Words: r = writeWords(fBlock_J8(image, w.block)); break;
        case WriteJ8::SignalWidth: r = fWriteOne(0x49A, in.nSGWidth_J8); break;
        case WriteJ8::Common: r = writeCommonFlags(in); break;
        case WriteJ8::Progress: fProgressStep(); break;
        }
        if (r != 0)
            return r;
    }
    return 0;
}

std::uint8_t nibble(int v) { return static_cast<std::uint8_t>(v & 0x0F); }
std::uint8_t byteOf(int high, int low) { return static_cast<std::uint8_t>(nibble(high) << 4 | nibble(low)); }
std::uint8_t withHigh(std::uint8_t b, int high) { return byteOf(high, b & 0x0F); }
std::uint8_t withLow(std::uint8_t b, int low) { return byteOf(b >> 4, low); }

// A download of nDownloadGroup `group` (0 the whole configuration, 1
// channel A, 2 channel B) of the configuration the settings select.
std::int16_t download(int group)
{
    try {
        // One snapshot of the settings for the checks, the encoding and the
        // writes alike.
        const SettingsJ8 settings = fSettingsOf<SettingsJ8>(kTypeThirdSeries);
        const EncoderInput_J8 in = fEncoderInput_J8(settings);
        // Station 0 is every instrument at once, which never answers: the
        // identity check could not be made. Channels A and B come without
        // the starters' station check.
        if (nDeviceID < 1 || nDeviceID > 255) {
            fShowErrMsg(kErrDeviceId);
            return 1;
        }
        const int configuration = fConfiguration_J8(settings);
        const DownloadPartJ8* d = fDownloadOf_J8(configuration, group);
        // Channels A and B exist only beside each other (function group 0);
        // elsewhere the configuration in force would be switched with the
        // values of a hidden panel.
        if (!d) {
            fShowErrMsg(group != 0 ? kErrDownload : kErrData);
            return 1;
        }
        for (const auto check : d->checks) {
            nErrCode = check(settings);
            if (nErrCode != 0) {
                fShowErrMsg(nErrCode);
                return 1;
            }
        }
        // Nothing partly encoded ever reaches the instrument.
        DeviceImage_J8 image;
        if (fCompileDownload_J8(in, group, image) != 0) {
            fShowErrMsg(kErrData);
            return 1;
        }
        if (fCommOpen() != 0)
            return 1;
        // The station search leaves the silent mode on, in which the link
        // writes nothing: every failure from here on shows its message.
        bSilentErrors = false;

        int type = 0;
        switch (fCheckInstrument(type)) {
        case InstrumentCheck::Ours: break;
        case InstrumentCheck::ReadFailed: return 1;
        case InstrumentCheck::NotOurs: fShowErrMsg(kErrMemoryAddress); return kErrMemoryAddress;
        case InstrumentCheck::OtherType:
            fCommClose();
            fShowErrMsg(kErrMachineType);
            return 1;
        }

        if (fWriteOne(kRegStart, 0) != 0)
            return 1;
        if (writeData(d->writes, in, image) != 0)
            return 1;
        if (fWriteSysFlag_J8(in, static_cast<std::int16_t>(group)) != 0)
            return 1;
        if (fWriteOne(kRegEnd, 1) != 0)
            return 1;
        if (d->stepAfterEnd)
            fProgressStep();
        fProgressStartTimer();
        fPause(4000); // 8 s
        fSendDD();
        fPause(2000); // 4 s
        if (fWriteOne(kRegKeyProtect, nKeyProtect) != 0)
            return 1;
        // Channel A closes the port itself at the end.
        if (group == 1)
            fCommClose();
        return 0;
    } catch (const std::exception&) {
        fShowErrMsg(kErrDownload);
        return 1;
    }
}

} // namespace

std::optional<std::array<std::uint8_t, 6>> fSysFlags_J8(const EncoderInput_J8& in, int part,
    const std::array<std::uint8_t, 6>& read)
{
    std::array<std::uint8_t, 6> s = read;
    if (in.nFuncGroup_J8 == 0) {
        if (part == 0 || part == 1) {
            const int mode = in.nTimeRangeA_J8 > 3 ? 0 : 2 * in.nTimeRangeA_J8 + (in.nCountDirectionA_J8 != 0 ? 1 : 0);
            s[0] = byteOf(mode, in.nFuncGroup_J8);
            s[1] = byteOf(in.nSGWidth_J8, in.nOutputModeA_J8);
        }
        if (part == 0 || part == 2) {
            if (in.nChannelBKind_J8 == 0) {
                s[2] = byteOf(in.nCountInputModeB_J8, in.nChannelBKind_J8);
                s[3] = byteOf(in.nMaxFreqB_J8, in.nOutputModeB_J8);
                s[4] = byteOf(in.nDotAdjB_J8, in.nInputMethod_J8);
            } else if (in.nChannelBKind_J8 == 1) {
                s[2] = withLow(s[2], in.nChannelBKind_J8);
                s[3] = withHigh(s[3], in.nMaxFreqB_F_J8);
                s[4] = withHigh(s[4], in.nDotAdjB_F_J8);
                s[5] = byteOf(in.nSampleAvgB_F_J8, in.nOutputModeB_F_J8);
            }
        }
        return s;
    }
    if (in.nFuncGroup_J8 != 1 || in.nDualFunc_J8 > 2)
        return std::nullopt;
    s[0] = byteOf(in.nDualFunc_J8, in.nFuncGroup_J8);
    switch (in.nDualFunc_J8) {
    case 0: s[1] = byteOf(in.nSGWidth_J8, 2 * in.nOutputMode_T_Dual_1_J8 + in.nOutputMode_T_Dual_0_J8); break;
    case 1:
        s[2] = byteOf(in.nCountInputMode_C_Dual_1_J8, in.nDualCounterType_J8);
        s[4] = byteOf(in.nOutputMode_C_Dual_0_J8, in.nInputMethod_J8);
        switch (in.nDualCounterType_J8) {
        case 0: s[3] = byteOf(in.nMaxFreq_C_Dual_1_J8, in.nOutputMode_C_Dual_1_J8); break;
        case 1: {
            s[3] = withHigh(s[3], in.nMaxFreq_C_Dual_1_J8);
            // The batch counter's four outputs by their output codes.
            const int code = in.nOutputMode_C_Dual_1_J8;
            s[5] = withLow(s[5], code == 4 ? 0 : code == 10 ? 1 : code == 12 ? 2 : code == 13 ? 3 : 0);
            break;
        }
        case 2: s[3] = withLow(s[3], in.nOutputMode_C_Dual_1_J8); break;
        default: break;
        }
        break;
    default:
        s[1] = withLow(s[1], 2 * in.nOutputModeB_Dual_F_J8 + in.nOutputModeA_Dual_F_J8);
        s[3] = withHigh(s[3], in.nMaxFreqB_Dual_F_J8);
        s[5] = withHigh(s[5], in.nSampleAvgB_Dual_F_J8);
        break;
    }
    return s;
}

std::int16_t fWriteSysFlag_J8(const EncoderInput_J8& in, std::int16_t part)
{
    std::array<std::uint8_t, 6> read {};
    for (int i = 0; i < 6; ++i) {
        QString reply;
        if (const std::int16_t r = fReadOne(kRegSysFlags + i, reply))
            return r;
        read[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(fLowByte(reply));
    }
    const auto flags = fSysFlags_J8(in, part, read);
    if (!flags)
        return 1;
    for (int i = 0; i < 6; i += 2)
        if (const std::int16_t r = fWriteOne(kRegSysFlags + i, (*flags)[static_cast<std::size_t>(i)] + 256 * (*flags)[static_cast<std::size_t>(i + 1)]))
            return r;
    return 0;
}

std::int16_t fDownload_J8_All() { return download(0); }

std::int16_t fDownload_J8_A() { return download(1); }

std::int16_t fDownload_J8_B() { return download(2); }

} // namespace varn
