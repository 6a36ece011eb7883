#include "editor_third_series/third_series_family.h"

#include "base/identity.h"
#include "base/main_window.h"
#include "editor_third_series/frmModeSetting_J8.h"
#include "editor_third_series/settings_body_j8.h"
#include "device/value_checks_j8.h"
#include "editor_third_series/settings_model_j8.h"

namespace varn {

namespace {

class ThirdSeriesFamily : public SettingsFamily {
public:
    bool takesModelCode(int macTypeCode) const override { return macTypeCode == fModelCode(kTypeThirdSeries); }

    SettingsForm* window() const override { return frmModeSetting_J8::instance(); }

    void newSettings() override
    {
        frmModeSetting_J8* w = frmModeSetting_J8::showWindow();
        w->mFuncModeSelect_0_Click();
    }

    std::int16_t loadImage(const SettingsImage& image, std::int16_t code) override
    {
        // Refused before anything is touched: no window is opened, and one
        // that was open stays as it was.
        if (!fImageLoadable_J8(image))
            return code;
        const std::int16_t r = fLoadSetting_J8(image, code);
        if (r != 0)
            // Stopped half-way: no half-loaded window stays, and no save
            // question about it.
            if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
                w->unloadSilently();
        return r;
    }

    bool takesRefreshMode(std::int16_t mode) const override { return mode == 0; }
    std::int16_t refreshModeAfterLoad() const override { return 0; }

    void refresh(std::int16_t mode) override
    {
        if (mode != 0)
            return;
        if (frmModeSetting_J8* w = frmModeSetting_J8::instance())
            w->fRefreshModeForm_J8();
    }

    FamilySettings settings() const override { return fCurrentSettings_J8(); }
};

} // namespace

SettingsFamily& fThirdSeriesFamily()
{
    static ThirdSeriesFamily family;
    return family;
}

// The refresh after a transfer. The unlock enabled every control of the
// window; what the settings disable is disabled again in every panel (a
// hidden panel shows its true state when a configuration brings it back),
// the items and the tab that the configuration decides follow it, and the
// diagrams are those of the configuration in force (channel B's by the
// kind in force). No selection, byte or digit is written, and the settings
// are not marked changed.
void frmModeSetting_J8::fRefreshModeForm_J8()
{
    const bool changed = MdiState::bChange;
    for (PaneJ8* p : panes())
        p->refresh();
    // Greyed whatever the settings: the items without a command.
    m_menus.mPLC->setEnabled(false);
    m_menus.mDefaultValue->setEnabled(false);
    showConfigurationStates();
    showConfigurationDiagrams();
    MdiState::bChange = changed;
}

} // namespace varn
