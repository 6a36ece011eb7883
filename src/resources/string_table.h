#pragma once
#include "platform/strings.h"

#include <cstddef>

namespace varn::resources {

// The program's string table, entries 101..354 sorted by number.
extern const platform::StringEntry kStringTable[];
extern const std::size_t kStringTableSize;

} // namespace varn::resources
