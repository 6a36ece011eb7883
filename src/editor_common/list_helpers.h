#pragma once
// What every settings window does with its option lists.
#include "platform/controls.h"

#include <QString>
#include <cstdint>

namespace varn {

// Stores a list's position in its option byte and marks the settings changed
// when the position differs from the stored byte; a list without a selection
// stores nothing.
void fStoreListChoice(const platform::ListBox* list, std::uint8_t& byte);

// Removes or inserts a list entry without running the list's handler;
// removing the selected entry leaves the list without a selection, and an
// insertion keeps the selection on the entry it was on.
void fListRemoveItem(platform::ListBox* list, int index);
void fListInsertItem(platform::ListBox* list, int index, const QString& entry);

} // namespace varn
