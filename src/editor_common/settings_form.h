#pragma once
// A settings window: a child window of the main window that edits one
// instrument's settings. It is the window half of the family seam (see
// settings_family.h): what the toolbar, the transfers and the monitor may
// ask of whichever settings window is loaded.
#include "base/main_window.h"
#include "platform/form.h"

#include <cstdint>

namespace varn {

class SettingsFamily;

class SettingsForm : public platform::Form {
    Q_OBJECT
public:
    using platform::Form::Form;

    // The family this window edits settings for.
    virtual SettingsFamily& family() const = 0;

    // Runs the window's command behind a toolbar key. False when the window
    // has no such command (the key is then ignored).
    bool runToolCommand(ToolKey key);
    // Whether the window has a command behind that key.
    bool offersToolCommand(ToolKey key) const;

    // The commands the main window's toolbar reaches, which every settings
    // window has; power saving only where the family has it.
    virtual void mNew_Click() = 0;
    virtual void mOpenSetting_Click() = 0;
    virtual void mSaveSetting_Click() = 0;
    virtual void mUpload_Click() = 0;
    virtual void mDownload_Click() = 0;
    virtual void mMonitoring_Click() = 0;
    virtual void mKP_Click() = 0;
    virtual bool hasPowerSaving() const { return false; }
    virtual void mPowerSaving_Click() {}

    // Builds the settings image of what is being edited into nSettingImage,
    // as Save does. 0 or the code that refuses it.
    virtual std::int16_t buildSettingImage() = 0;

    // Closes the window without the save prompt (a refused Open or Upload).
    void unloadSilently();

    // The settings now belong to `path` ("" for none): its file name without
    // the folder is the caption, "Unknown01.kvz" when there is none.
    void setDocument(const QString& path);
};

} // namespace varn
