// The downloads of the timer set and of the counter set: encode, prove the
// instrument is ours and of the type being edited, make sure it takes
// writing, then 0x4D2 := 0, the used registers of the image, 0x578 := 1,
// 8 s, the vendor frame 0xDD, 4 s.
#include "base/errors.h"
#include "base/identity.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "device/settings_j2j4.h"
#include "editor_common/settings_family.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"

#include <exception>

namespace varn {

namespace {

constexpr int kRegStart = 0x4D2; // := 0 before the settings
constexpr int kRegEnd = 0x578;   // := 1 after them

// Writes the registers in order; 0 or the code of the first failed write.
std::int16_t writeRegisters(const std::vector<RegisterWrite>& words)
{
    for (const RegisterWrite& w : words)
        if (const std::int16_t code = fWriteOne(w.address, w.value))
            return code;
    return 0;
}

// The data words of a set, encoded from one snapshot of the settings;
// false when a setting cannot be encoded.
using Encoder = bool (*)(std::vector<RegisterWrite>& words);

// The sequence both downloads share; 0 or 1 (every failure has shown its
// message).
std::int16_t downloadTimerCounter(Encoder encode)
{
    try {
        // A setting that cannot be encoded (a damaged file) stops the
        // download before anything is opened or written: an image only
        // partly built must never reach the instrument.
        std::vector<RegisterWrite> words;
        if (!encode(words)) {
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
        case InstrumentCheck::NotOurs: fShowErrMsg(kErrMemoryAddress); return 1;
        case InstrumentCheck::OtherType: fShowErrMsg(kErrMachineType); return 1;
        }
        QString reply;
        if (fReadOne(kRegWriteEnable, reply) != 0)
            return 1;
        if (fLowByte(reply) != 1) {
            fShowErrMsg(kErrWriteInhibit);
            return 1;
        }

        if (fWriteOne(kRegStart, 0) != 0)
            return 1;
        if (writeRegisters(words) != 0)
            return 1;
        fProgressStep();
        if (fWriteOne(kRegEnd, 1) != 0)
            return 1;
        fProgressStartTimer();
        fPause(4000); // 8 s
        fSendDD();
        fPause(2000); // 4 s
        return 0;
    } catch (const std::exception&) {
        fShowErrMsg(kErrDownload);
        return 1;
    }
}

// The used registers of a set's image encoded from `in`; false when a
// setting cannot be encoded.
template <class Input, class Image>
bool encodeWords(const Input& in, std::int16_t (*compile)(const Input&, Image&),
    std::vector<RegisterWrite> (*used)(const Image&), std::vector<RegisterWrite>& words)
{
    Image image;
    if (compile(in, image) != 0)
        return false;
    words = used(image);
    return true;
}

// What goes to station nDeviceID: the used registers of the timer image
// (0x432..0x43C, 0x440..0x44E, 0x460..0x46E, 0x480..0x48C), and the common
// words 0x432..0x43C followed by every counter word 0x6A0..0x6C8.
bool timerWords(std::vector<RegisterWrite>& words)
{
    return encodeWords(fSettingsOf<SettingsJ2J4>(kTypeTimerSeries).timer, &fCompile_J2, &fUsedRegisters_J2, words);
}

bool counterWords(std::vector<RegisterWrite>& words)
{
    return encodeWords(fSettingsOf<SettingsJ2J4>(kTypeCounterSeries).counter, &fCompile_J4, &fUsedRegisters_J4, words);
}

} // namespace

std::int16_t fDownload_J2() { return downloadTimerCounter(&timerWords); }

std::int16_t fDownload_J4() { return downloadTimerCounter(&counterWords); }

} // namespace varn
