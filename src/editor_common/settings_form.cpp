/*
 * Shared behaviour of settings windows: sending toolbar keys to the window's command handlers,
 * closing without the save question, and naming the window after its document.
 */
#include "editor_common/settings_form.h"

#include <QFileInfo>

namespace varn {

void SettingsForm::unloadSilently()
{
    // fAskToSaveOnClose asks nothing while bChange is false, so clearing it first skips the
    // question.
    MdiState::bChange = false;
    unload();
}

bool SettingsForm::runToolCommand(ToolKey key)
{
    // Checked first, so separators, and power saving on a family without it, return false and run
    // nothing.
    if (!offersToolCommand(key))
        return false;
    switch (key) {
    case ToolKey::New: mNew_Click(); break;
    case ToolKey::Open: mOpenSetting_Click(); break;
    case ToolKey::Save: mSaveSetting_Click(); break;
    case ToolKey::Upload: mUpload_Click(); break;
    case ToolKey::Download: mDownload_Click(); break;
    case ToolKey::MonitorStart: mMonitoring_Click(); break;
    case ToolKey::KP: mKP_Click(); break;
    case ToolKey::PowerSaving: mPowerSaving_Click(); break;
    default: break;
    }
    return true;
}

bool SettingsForm::offersToolCommand(ToolKey key) const
{
    switch (key) {
    case ToolKey::New:
    case ToolKey::Open:
    case ToolKey::Save:
    case ToolKey::Upload:
    case ToolKey::Download:
    case ToolKey::MonitorStart:
    case ToolKey::KP: return true;
    case ToolKey::PowerSaving: return hasPowerSaving();
    default: return false; // the separators
    }
}

void SettingsForm::setDocument(const QString& path)
{
    sFileName = path;
    // Only the file name is shown: "/a/b.kvz" gives the caption "b.kvz".
    setWindowTitle(path.isEmpty() ? QStringLiteral("Unknown01.kvz") : QFileInfo(path).fileName());
}

} // namespace varn
