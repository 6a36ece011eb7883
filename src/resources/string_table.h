#pragma once
#include <cstddef>

namespace varn::resources {

// One entry of the program's string table. The neutral table equals the
// English one, so it is not stored separately. Texts are UTF-8.
struct StringEntry {
    int id;
    const char* en;    // English (United States)
    const char* zhTW;  // Traditional Chinese
    const char* zhCN;  // Simplified Chinese
};

extern const StringEntry kStringTable[];
extern const std::size_t kStringTableSize;

} // namespace varn::resources
