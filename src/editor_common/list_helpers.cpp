/*
 * Shared handling of option lists: storing a list's position into its settings byte with change
 * tracking, and adding or removing entries while the list's signals are blocked.
 */
#include "editor_common/list_helpers.h"

#include "base/main_window.h"

#include <QSignalBlocker>

namespace varn {

void fStoreListChoice(const platform::ListBox* list, std::uint8_t& byte)
{
    const int p = list->listIndex();
    if (p < 0)
        return;
    if (p != byte)
        MdiState::bChange = true;
    byte = static_cast<std::uint8_t>(p);
}

void fListRemoveItem(platform::ListBox* list, int index)
{
    if (!list || index < 0 || index >= list->count())
        return;
    const int selected = list->currentIndex();
    const QSignalBlocker quiet(list);
    list->removeItem(index);
    if (selected == index)
        list->setCurrentIndex(-1);
}

void fListInsertItem(platform::ListBox* list, int index, const QString& entry)
{
    if (!list)
        return;
    const int selected = list->currentIndex();
    const QSignalBlocker quiet(list);
    list->insertItem(index, entry);
    // The selection stays with the entry it was on.
    if (selected < 0)
        list->setCurrentIndex(-1);
    else if (index <= selected)
        list->setCurrentIndex(selected + 1);
}

} // namespace varn
