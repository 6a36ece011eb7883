#pragma once
#include <QString>

#include <cstddef>

namespace platform {

// One entry of the string table: its number and its texts (UTF-8). The
// neutral table equals the English one, so it is not stored separately.
struct StringEntry {
    int id;
    const char* en;   // English (United States)
    const char* zhTW; // Traditional Chinese
    const char* zhCN; // Simplified Chinese
};

// The program hands its string table over at start-up, sorted by number;
// until then every lookup gives "".
void registerStringTable(const StringEntry* entries, std::size_t count);

// The four tables of the string table. The neutral table holds the English
// texts; it is what a locale without a table of its own gets.
enum class Language { TraditionalChinese, English, SimplifiedChinese, Neutral };

// zh_TW and zh_HK choose Traditional Chinese, zh_CN and zh_SG Simplified
// Chinese; every other locale name (and an empty one) English.
Language languageFromLocaleName(const QString& localeName);

// The language the texts are loaded in. Starts from the user's locale the
// first time it is asked; tests and the program may set it.
Language language();
void setLanguage(Language lang);

// The Windows language id the help-file choice looks at: 1028 for
// Traditional Chinese, 2052 for Simplified Chinese, 1033 otherwise.
int systemLangId();

// Entry `id` of the string table in the current language; an entry missing
// from that table falls back to English, an unknown id gives "".
QString LoadResString(int id);
QString LoadResString(int id, Language lang);

} // namespace platform
