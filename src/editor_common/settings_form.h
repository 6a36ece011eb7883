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
    virtual bool runToolCommand(ToolKey key) = 0;
    // Whether the window has a command behind that key.
    virtual bool offersToolCommand(ToolKey key) const = 0;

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
