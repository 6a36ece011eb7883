// The compare: open, identity, type, then the family's compare reads the
// instrument's bytes one register read at a time against the encoded
// image (or, for a few registers, the option bytes) and stops at the first
// that differs. Nothing is written. A read that fails ends the compare as
// failed: an unanswered byte is not a difference.
#include "transfer/compare.h"

#include "base/device_mirrors.h"
#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "device/configurations_j8.h"
#include "device/encoder_input_j8.h"
#include "editor_common/settings_family.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"

#include <exception>
#include <functional>

namespace varn {

namespace {

struct ReadFailed : std::runtime_error {
    ReadFailed() : std::runtime_error("read failed") {}
};

// The instrument's byte at `address`: the low byte of one register read
// there, odd addresses too.
int deviceByte(int address)
{
    QString reply;
    if (fReadOne(address, reply) != 0)
        throw ReadFailed();
    return fLowByte(reply);
}

// One byte against its expected value; on a difference `diff` names it.
bool fCompareByte(int address, int expected, std::int32_t& diff)
{
    diff = address;
    return deviceByte(address) == expected;
}

bool sameBytes(int first, int last, const DeviceImageBlock& block, std::int32_t& diff)
{
    for (int a = first; a <= last; ++a)
        if (!fCompareByte(a, block.data(a), diff))
            return false;
    return true;
}

// Every used byte of a block, ascending.
bool sameBlock(const DeviceImageBlock& block, std::int32_t& diff)
{
    for (int a = block.first(); a <= block.last(); ++a)
        if (block.used(a) && !fCompareByte(a, block.data(a), diff))
            return false;
    return true;
}

// The sign register of a counter set value (0x6C6 the first, 0x6C8 the
// second) against the sign of the row; a difference is named at the
// value's last byte.
bool fCompareSign_J4(int signAddress, const QString& row, int reportAt, std::int32_t& diff)
{
    const int expected = row.startsWith(QLatin1Char('-')) ? 1 : 0;
    const bool same = deviceByte(signAddress) == expected;
    diff = reportAt;
    return same;
}

// Runs a family compare body: 0 with the difference, 24 after a failed
// read, 23 when the settings could not be encoded.
std::int16_t guarded(std::int32_t& diff, const std::function<std::int16_t(std::int32_t&)>& body)
{
    try {
        return body(diff);
    } catch (const ReadFailed&) {
        return kErrCompare;
    }
}

} // namespace

std::int16_t fCompare_J2(const EncoderInput_J2& in, std::int32_t& firstDifference)
{
    return guarded(firstDifference, [&in](std::int32_t& diff) -> std::int16_t {
        diff = 0x432;
        nFunction_Dev = static_cast<std::uint8_t>(deviceByte(0x432));
        if (nFunction_Dev != in.nFuncMode)
            return 0;
        DeviceImage_J2 image;
        if (fCompile_J2(in, image) != 0)
            return kErrData;
        const DeviceImageBlock& b = image.nImage_J2;
        bool same = true;
        switch (in.nFuncMode) {
        case 0:
            if (in.nOutputMode_A_J2 <= 5)
                same = sameBytes(0x440, 0x44D, b, diff);
            else if (in.nOutputMode_A_J2 <= 8)
                // Output modes d, E and F have no output time.
                same = sameBytes(0x440, 0x445, b, diff) && sameBytes(0x44A, 0x44D, b, diff);
            else
                same = sameBytes(0x440, 0x445, b, diff) && sameBytes(0x44A, 0x44F, b, diff);
            break;
        case 1: same = sameBytes(0x460, 0x46F, b, diff); break;
        case 2: same = sameBytes(0x480, 0x48D, b, diff); break;
        default: diff = 0x432; return 0;
        }
        if (!same)
            return 0;
        if (!fCompareByte(0x434, in.nSGWidth_J2, diff) || !fCompareByte(0x436, in.nInputMethod_J2, diff)
            || !fCompareByte(0x438, in.nKPLevel_J2, diff))
            return 0;
        diff = 0;
        return 0;
    });
}

std::int16_t fCompare_J4(const EncoderInput_J4& in, std::int32_t& firstDifference)
{
    return guarded(firstDifference, [&in](std::int32_t& diff) -> std::int16_t {
        diff = 0x432;
        nFunction_Dev = static_cast<std::uint8_t>(deviceByte(0x432));
        if (nFunction_Dev != in.nFuncMode)
            return 0;
        DeviceImage_J4 image;
        if (fCompile_J4(in, image) != 0)
            return kErrData;
        const DeviceImageBlock& common = image.nImageCommon_J4;
        const DeviceImageBlock& b = image.nImageCounter_J4;
        if (!sameBytes(0x432, 0x439, common, diff) || !sameBytes(0x6A6, 0x6A6, b, diff)
            || !sameBytes(0x6A4, 0x6A4, b, diff) || !sameBytes(0x6A8, 0x6AB, b, diff))
            return 0;
        const int f = in.nFuncMode;
        if (f >= 3 && f <= 7) {
            // The dual counter's input-mode register is the constant 3 the
            // instrument may keep otherwise: it is passed over.
            const bool inputs = f == 7 ? sameBytes(0x6A2, 0x6A3, b, diff) : sameBytes(0x6A0, 0x6A3, b, diff);
            if (!inputs || !sameBytes(0x6B4, 0x6B7, b, diff) || !sameBytes(0x6AC, 0x6AF, b, diff))
                return 0;
            const QString& first = f == 4 ? in.lblCounterSetting_2nd_1_J4
                : f >= 6                  ? in.lblCounterSetting_batch_1_J4
                                          : in.lblCounterSetting_1st_J4;
            if (!fCompareSign_J4(0x6C6, first, 0x6AF, diff))
                return 0;
            if (f == 4
                && (!sameBytes(0x6B8, 0x6BB, b, diff) || !sameBytes(0x6B0, 0x6B3, b, diff)
                    || !fCompareSign_J4(0x6C8, in.lblCounterSetting_2nd_2_J4, 0x6B3, diff)))
                return 0;
            if (f == 6 && !sameBytes(0x6B0, 0x6B3, b, diff))
                return 0;
            if (f == 7 && !sameBytes(0x6BC, 0x6BD, b, diff))
                return 0;
        } else if (f == 8) {
            if (!sameBytes(0x6BE, 0x6C5, b, diff) || !sameBytes(0x6AC, 0x6B3, b, diff))
                return 0;
        }
        diff = 0;
        return 0;
    });
}

std::int16_t fCompare_J8(const EncoderInput_J8& in, std::int32_t& firstDifference)
{
    return guarded(firstDifference, [&in](std::int32_t& diff) -> std::int16_t {
        const int configuration = fConfiguration_J8(in);
        if (configuration < 0)
            return kErrData;
        DeviceImage_J8 image;
        // The configuration's row: its registers, encoders and blocks in order.
        for (const CompareJ8& step : fConfigurations_J8()[static_cast<std::size_t>(configuration)].compare) {
            switch (step.kind) {
            case CompareJ8::Register: {
                diff = step.address;
                const auto device = static_cast<std::uint8_t>(deviceByte(step.address));
                // The instrument's configuration bytes as read.
                if (step.address == 0x606)
                    nFunction_Dev = device;
                else if (step.address == 0x610)
                    nChannelBKind_Dev_J8 = device;
                else if (step.address == 0x630)
                    nDualFunc_Dev_J8 = device;
                if (device != step.value)
                    return 0;
                break;
            }
            case CompareJ8::Encode:
                if (fRunBlockEncoder_J8(step.encoder, in, image) != 0)
                    return kErrData;
                break;
            case CompareJ8::Block:
                if (!sameBlock(fBlock_J8(image, step.block), diff))
                    return 0;
                break;
            }
        }
        if (!fCompareByte(0x49A, in.nSGWidth_J8, diff) || !fCompareByte(0x54E, in.nInputMethod_J8, diff)
            || !fCompareByte(0x696, in.nPowerSaving_J8, diff))
            return 0;
        diff = 0;
        return 0;
    });
}

std::int16_t fCompare()
{
    // Third-series settings that select no configuration have nothing to
    // compare: refused as their download is, before anything is asked of
    // the instrument.
    if (nMacTypeCode == fModelCode(kTypeThirdSeries)
        && fConfiguration_J8(fSettingsOf<SettingsJ8>(kTypeThirdSeries)) < 0) {
        fProgressHide();
        fShowErrMsg(kErrData);
        return kErrCompare;
    }
    if (fCommOpen() != 0)
        return kErrCompare;
    try {
        // The station search leaves the silent mode on; every failed read
        // from here on shows its message.
        bSilentErrors = false;
        fProgressStartTimer();
        const auto fail = [](int message) {
            fProgressHide();
            fShowErrMsg(message);
            return kErrCompare;
        };
        int instrumentType = 0;
        switch (fCheckInstrument(instrumentType)) {
        case InstrumentCheck::Ours: break;
        case InstrumentCheck::ReadFailed: return kErrCompare;
        case InstrumentCheck::NotOurs: return fail(kErrMemoryAddress);
        case InstrumentCheck::OtherType: return fail(kErrMachineType);
        }

        // One snapshot of the settings for the whole compare.
        const FamilySettings settings = fSettingsSnapshot(instrumentType);
        const auto* j8 = std::get_if<SettingsJ8>(&settings);
        const auto* j2j4 = std::get_if<SettingsJ2J4>(&settings);
        const SettingsJ2J4 tc = j2j4 ? *j2j4 : SettingsJ2J4 {};
        std::int32_t diff = 0;
        std::int16_t r = 0;
        switch (instrumentType) {
        case kTypeThirdSeries: r = fCompare_J8(fEncoderInput_J8(j8 ? *j8 : SettingsJ8 {}), diff); break;
        case kTypeTimerSeries: r = fCompare_J2(tc.timer, diff); break;
        case kTypeCounterSeries: r = fCompare_J4(tc.counter, diff); break;
        default: {
            // The combined instrument: its function number chooses the set.
            diff = 0x432;
            QString reply;
            if (fReadOne(0x432, reply) != 0)
                return fail(kErrCompare);
            nFunction_Dev = static_cast<std::uint8_t>(fLowByte(reply));
            const std::int16_t function = tc.counter.nFuncMode;
            if (nFunction_Dev == function)
                r = function <= 2 ? fCompare_J2(tc.timer, diff) : fCompare_J4(tc.counter, diff);
            break;
        }
        }
        if (r != 0)
            return fail(r == kErrData ? kErrData : kErrCompare);
        fProgressHide();
        if (diff == 0)
            fShowErrMsg(kErrCompareSame);
        else if (instrumentType == kTypeThirdSeries)
            fShowCompareDiff_J8(diff);
        else
            fShowCompareDiff_J24(diff);
        return 0;
    } catch (const std::exception&) {
        fProgressHide();
        fShowErrMsg(kErrCompare);
        return kErrCompare;
    }
}

} // namespace varn
