// Feeds 256-byte settings images to the checks Open runs on a file, to the
// loader of the family the envelope names (through the family seam, as Open
// does) and to both timer/counter loaders directly, in real (offscreen)
// settings windows. No image may crash a loader or leave it with a result
// other than 0 or the caller's code, and an image a loader takes must save
// to bytes that load and save again to the very same bytes.
#include "app/registration.h"
#include "base/shared_state.h"
#include "editor_common/settings_family.h"
#include "editor_common/settings_routing.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "platform/ui_seam.h"

#include <QApplication>
#include <QDialog>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Nothing here waits for a person.
class SilentUi : public platform::UiSeam {
public:
    platform::MsgResult message(const QString&, const QString&, platform::MsgIcon, platform::MsgButtons) override
    {
        return platform::MsgResult::Ok;
    }
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override { return {}; }
    int execModal(QDialog&) override { return QDialog::Rejected; }
};

constexpr std::int16_t kCode = 18; // Open's code for a refused file

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Loads with `load`; when taken, save, load and save again must agree.
void roundTrip(std::int16_t (*load)(const varn::SettingsImage&, std::int16_t), std::int16_t (*save)(),
    const varn::SettingsImage& image)
{
    const std::int16_t r = load(image, kCode);
    check(r == 0 || r == kCode);
    if (r != 0)
        return;
    check(save() == 0);
    const varn::SettingsImage first = varn::nSettingImage;
    check(load(first, kCode) == 0);
    check(save() == 0);
    check(varn::nSettingImage == first);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the fuzzer ends with exit(), and Qt's objects must
    // not be torn down among the other static objects.
    new QApplication(*argc, *argv);
    varn::fRegisterProgramParts();
    static SilentUi ui;
    platform::setUiSeam(&ui);
    varn::fResetSharedState();
    return 0;
}

// A long run keeps its memory flat: the address sanitizer's quarantine of
// freed blocks and its store of allocation stacks would otherwise grow with
// every input until libFuzzer's memory limit ends the run. A use after free
// is still caught within the last 32 MB freed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32:malloc_context_size=5"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Open reads the first 256 bytes of a file over an image of 0xFF.
    varn::SettingsImage image;
    image.fill(0xFF);
    std::memcpy(image.data(), data, std::min(size, image.size()));

    const varn::ImageEnvelope envelope = varn::fCheckImageEnvelope(image);
    check(envelope.code == 0 || envelope.code == 18 || envelope.code == 19);
    if (envelope.code == 0) {
        varn::nMacTypeCode = envelope.macTypeCode;
        if (varn::SettingsFamily* family = varn::fFamilyForModelCode(envelope.macTypeCode)) {
            const std::int16_t r = family->loadImage(image, kCode);
            check(r == 0 || r == kCode);
            if (r == 0) {
                varn::SettingsForm* w = family->window();
                check(w && w->buildSettingImage() == 0);
                const varn::SettingsImage first = varn::nSettingImage;
                check(family->loadImage(first, kCode) == 0);
                check(family->window()->buildSettingImage() == 0);
                check(varn::nSettingImage == first);
            }
        }
    }

    // The combined instrument offers every function of both sets.
    varn::nMacTypeCode = 1034;
    roundTrip(varn::fLoadSetting_J2, varn::fSaveSetting_J2, image);
    roundTrip(varn::fLoadSetting_J4, varn::fSaveSetting_J4, image);

    // No event loop runs here: the windows that loading replaced, and what
    // was posted to them, go now, or every input would leave a window behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
