/*
 * Save flow for settings windows: build the image through the window, write it either to the known
 * file or through Save As, then report the result. Save reports in a message and in the status
 * bar's progress panel. The close prompt reuses the same build and write steps and turns each
 * outcome into whether the window must stay open.
 */
#include "editor_common/save_prompt.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "base/savefile_all.h"
#include "base/shared_state.h"
#include "editor_common/settings_form.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

namespace varn {

namespace {

void showSaveMessage(int stringId)
{
    platform::ui().message(platform::LoadResString(stringId), QStringLiteral("Save"), platform::MsgIcon::None,
        platform::MsgButtons::Ok);
}

void setProgress(int stringId) { StatusBar1().setText(kPanelProgress, platform::LoadResString(stringId)); }

} // namespace

void fSaveSettings(SettingsForm* w, bool askForName)
{
    // An image the window refuses to build (no function chosen, a value out
    // of range) is never written: Open would refuse whatever was written.
    const std::int16_t built = w->buildSettingImage();
    if (built != 0) {
        fShowErrMsg(built);
        setProgress(253);
        return;
    }
    // Save As, a window with no file name yet, and an empty name all take the file-dialog path.
    const bool toKnownFile = !askForName && bHasFileName && !w->sFileName.isEmpty();
    const int written = toKnownFile ? fWriteFile(w->sFileName, nSettingImage, w) : fSaveFileAs(nSettingImage, w);
    if (written != 0) {
        showSaveMessage(253);
        setProgress(253);
        return;
    }
    // Only the dialog path can be cancelled. A cancel reports nothing and leaves bChange set.
    if (!toKnownFile && bSaveCancelled)
        return;
    showSaveMessage(252);
    setProgress(252);
    MdiState::bChange = false;
}

bool fAskToSaveOnClose(SettingsForm* w)
{
    if (MdiState::bMonitorUnload || !MdiState::bChange)
        return false;
    const QString title = QStringLiteral("Save");
    const auto answer = platform::ui().message(platform::LoadResString(251), title, platform::MsgIcon::Question,
        platform::MsgButtons::YesNoCancel);
    if (answer == platform::MsgResult::Cancel)
        return true;
    // Any answer other than Cancel or Yes closes the window without saving.
    if (answer != platform::MsgResult::Yes)
        return false;

    const std::int16_t built = w->buildSettingImage();
    if (built != 0) {
        fShowErrMsg(built);
        // A refused image, a failed write or a cancelled dialog keeps the window open with its
        // changes.
        return true;
    }
    const bool toKnownFile = bHasFileName && !w->sFileName.isEmpty();
    const int written = toKnownFile ? fWriteFile(w->sFileName, nSettingImage, w) : fSaveFileAs(nSettingImage, w);
    if (written != 0) {
        showSaveMessage(253);
        return true;
    }
    if (!toKnownFile && bSaveCancelled)
        return true;
    showSaveMessage(252);
    return false;
}

} // namespace varn
