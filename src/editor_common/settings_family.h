#pragma once
// The family seam. Each instrument family's settings window registers one
// SettingsFamily; New, Open, Upload, the toolbar, the transfers and the
// monitor reach the settings windows only through it (and through the
// SettingsForm half of the window), never by a window's class. A new family
// is a folder of its own plus one registration at start-up.
#include "base/shared_state.h"
#include "device/family_settings.h"
#include "editor_common/settings_form.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace varn {

class SettingsFamily {
public:
    virtual ~SettingsFamily() = default;

    // Whether the family edits the settings of this model code
    // (instrument type * 256 + 10).
    virtual bool takesModelCode(int macTypeCode) const = 0;

    // The family's window while it is loaded, else nullptr.
    virtual SettingsForm* window() const = 0;

    // New: a fresh window for nMacTypeCode with its first function chosen.
    virtual void newSettings() = 0;

    // Loads a settings image (an opened file or an uploaded record) for
    // nMacTypeCode into the family's window, showing it. All or nothing:
    // when the image holds anything the window cannot take, `code` comes
    // back and no window is left behind.
    virtual std::int16_t loadImage(const SettingsImage& image, std::int16_t code) = 0;

    // The refresh modes of fRefreshModeForm the family answers (0 third
    // series, 1 timer functions, 2 counter functions, 3 by the function),
    // the mode that follows a load of an image of nMacTypeCode, and the
    // refresh itself: derived states only, no value written, nothing marked
    // changed.
    virtual bool takesRefreshMode(std::int16_t mode) const = 0;
    virtual std::int16_t refreshModeAfterLoad() const = 0;
    virtual void refresh(std::int16_t mode) = 0;

    // The settings being edited as one value, taken now: what a download,
    // a compare or an upload's check works on from start to end. The
    // family's published bytes and its rows (empty while no window is
    // loaded).
    virtual FamilySettings settings() const = 0;
};

// Registration, once per family at start-up.
void fRegisterFamily(SettingsFamily& family);
// The family of a model code, or nullptr.
SettingsFamily* fFamilyForModelCode(int macTypeCode);
// The settings window that is the main window's active child, or nullptr
// (no child, or another kind of child such as the monitor window).
SettingsForm* fActiveSettingsForm();

// The settings of the family that edits instruments of `instrumentType`
// (1 third series .. 4 combined), as one value; T{} when no family of
// that type is registered or it holds another kind of settings.
FamilySettings fSettingsSnapshot(int instrumentType);
template <class T>
T fSettingsOf(int instrumentType)
{
    const FamilySettings s = fSettingsSnapshot(instrumentType);
    const T* t = std::get_if<T>(&s);
    return t ? *t : T {};
}

// Re-derives the dependent controls of the settings window after a transfer
// (modes as above); a mode no family answers, or no window, does nothing.
void fRefreshModeForm(std::int16_t mode);

// Entry points of the windows above the families, installed by them at
// start-up: the progress window of a transfer (it runs the transfer chosen
// by nUpDownCompare and nDownloadGroup and closes itself) and the monitor
// window opened from a settings window. Until installed they do nothing.
void fShowProgressWindow();
void fSetProgressWindowRunner(std::function<void()> runner);
void fShowMonitorWindow(SettingsForm* from);
void fSetMonitorWindowRunner(std::function<void(SettingsForm*)> runner);
// Whether a monitor window is installed: a settings window hides itself for
// the monitor only when one will show it again.
bool fHasMonitorWindow();

} // namespace varn
