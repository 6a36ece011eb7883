/*
 * Connects the timer series, the counter series and the combined instrument to the single
 * frmModeSetting_J4 window. It accepts those three model codes, opens and refreshes the window,
 * and shows each instrument only the functions it has. When an image is loaded, fImageSet picks
 * the timer or the counter loader from the model code and, for the combined instrument, from the
 * function digit at byte 31. A failed load unloads the window without asking to save. A successful
 * one filters the function menu again.
 */
#include "editor_timer_counter/timer_counter_family.h"

#include "base/identity.h"
#include "editor_common/image_codec.h"
#include "editor_timer_counter/frmModeSetting_J4.h"
#include "editor_timer_counter/settings_model_j4.h"

#include <algorithm>

#include <QAction>

namespace varn {

namespace {

// The function menu offers the functions of the instrument being edited.
void showFunctionItems(frmModeSetting_J4* w)
{
    // A missing window leaves nothing to filter.
    if (!w)
        return;
    // Items 0..2 are timer functions and 3..8 counter functions. A timer-series instrument hides
    // 3..8, a counter-series one hides 0..2, and the combined instrument shows all nine.
    const int type = frmModeSetting_J4::instrumentType();
    const bool timerItems = type != kTypeCounterSeries;
    const bool counterItems = type != kTypeTimerSeries;
    for (int i = 0; i < 9; ++i)
        if (w->mFuncModeSelect[i])
            w->mFuncModeSelect[i]->setVisible(i < 3 ? timerItems : counterItems);
}

class TimerCounterFamily : public SettingsFamily {
public:
    bool takesModelCode(int macTypeCode) const override
    {
        return macTypeCode == fModelCode(kTypeTimerSeries) || macTypeCode == fModelCode(kTypeCounterSeries)
            || macTypeCode == fModelCode(kTypeCombined);
    }

    SettingsForm* window() const override { return frmModeSetting_J4::instance(); }

    void newSettings() override
    {
        frmModeSetting_J4* w = frmModeSetting_J4::showWindow();
        showFunctionItems(w);
        // A new counter-series file starts on function 3; every other instrument starts on
        // function 0.
        w->mFuncModeSelect_Click(frmModeSetting_J4::instrumentType() == kTypeCounterSeries ? 3 : 0);
    }

    std::int16_t loadImage(const SettingsImage& image, std::int16_t code) override
    {
        const TimerCounterSet set = fImageSet(image, nMacTypeCode);
        // A refused image returns the caller's code untouched and leaves the window as it was.
        if (set == TimerCounterSet::Refused)
            return code;
        const std::int16_t r = set == TimerCounterSet::Timer ? fLoadSetting_J2(image, code) : fLoadSetting_J4(image, code);
        if (r != 0) {
            // A refused image leaves no half-loaded window and no save
            // question about it.
            if (frmModeSetting_J4* w = frmModeSetting_J4::instance())
                w->unloadSilently();
            return r;
        }
        // The load may have just created the window, so the menu is filtered only after a
        // successful load.
        showFunctionItems(frmModeSetting_J4::instance());
        return 0;
    }

    bool takesRefreshMode(std::int16_t mode) const override { return mode >= 1 && mode <= 3; }

    std::int16_t refreshModeAfterLoad() const override
    {
        // Timer series map to 1 and counter series to 2. The combined instrument, like any other
        // type, falls to 3, matching the 1..3 that takesRefreshMode accepts.
        switch (frmModeSetting_J4::instrumentType()) {
        case kTypeTimerSeries: return 1;
        case kTypeCounterSeries: return 2;
        default: return 3;
        }
    }

    void refresh(std::int16_t mode) override { fRefreshModeForm_J4(mode); }

    FamilySettings settings() const override { return fCurrentSettings_J2J4(); }
};

} // namespace

SettingsFamily& fTimerCounterFamily()
{
    // A function-local static, built on the first call and then shared by every caller.
    static TimerCounterFamily family;
    return family;
}

// std::max turns a negative result of fDecimalCell into 0, so the digit is never below 0.
int fFunctionDigit(const SettingsImage& image) { return std::max(fDecimalCell(image, 31), 0); }

// Only the combined code looks at the image. For example, digit 2 gives Timer, 5 gives Counter and
// 9 is Refused.
TimerCounterSet fImageSet(const SettingsImage& image, int macTypeCode)
{
    if (macTypeCode == fModelCode(kTypeTimerSeries))
        return TimerCounterSet::Timer;
    if (macTypeCode == fModelCode(kTypeCounterSeries))
        return TimerCounterSet::Counter;
    if (macTypeCode != fModelCode(kTypeCombined))
        return TimerCounterSet::Refused;
    const int digit = fFunctionDigit(image);
    if (digit > 8)
        return TimerCounterSet::Refused;
    return digit < 3 ? TimerCounterSet::Timer : TimerCounterSet::Counter;
}

} // namespace varn
