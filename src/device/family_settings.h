#pragma once
// The settings of whichever family as one value: what the family seam hands
// out (a snapshot taken at the call) and what a download, upload, compare
// or monitor start works on. Empty when no family answers.
#include "device/settings_j2j4.h"
#include "device/settings_j8.h"

#include <variant>

namespace varn {

using FamilySettings = std::variant<std::monostate, SettingsJ2J4, SettingsJ8>;

} // namespace varn
