#pragma once
#include "core/settings_form.h"
#include "core/shared_state.h"

#include <cstdint>

class QAction;

namespace varn {

// The settings window of the timer series, the counter series and the
// combined instrument.
class frmModeSetting_J4 : public SettingsForm {
    Q_OBJECT
public:
    // The loaded window, or nullptr.
    static frmModeSetting_J4* instance();
    // Loads the window when it is not loaded (its Form_Load runs with the
    // current nMacTypeCode) and shows it as the active child.
    static frmModeSetting_J4* showWindow();

    // Closes the window without the save prompt (a refused Open or Upload).
    void unloadSilently();

    QAction* mFuncModeSelect[9] = {};
    void mFuncModeSelect_Click(int index);

    // True when the last close request kept the window open.
    static bool bUnloadCancelled;

private:
    explicit frmModeSetting_J4(QWidget* parent = nullptr);
    void Form_Load();
};

// The window's function configuration: -1 none, 0..8.
extern std::int16_t nFuncMode;

// Loaders of the timer set and the counter set: apply a settings image to
// the window (loading it when needed). 0, or `code` when the image holds a
// value they cannot take.
std::int16_t fLoadSetting_J2(const SettingsImage& image, std::int16_t code);
std::int16_t fLoadSetting_J4(const SettingsImage& image, std::int16_t code);

} // namespace varn
