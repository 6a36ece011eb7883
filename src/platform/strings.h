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
// first time it is asked; tests and the program may set it. Setting it
// sets Qt's own texts to the same language (below).
Language language();
void setLanguage(Language lang);

// Qt's own texts (the standard buttons of every message box, the file
// dialogs, a text box's menu) come in the language of the program's texts,
// from Qt's catalogue of that language: "qtbase_zh_TW" for Traditional
// Chinese, "qtbase_zh_CN" for Simplified Chinese, none for English.
QString qtCatalogueName(Language lang);

// Installs the catalogue of language(), in place of one installed before,
// from Qt's translations folder or from `folder`. Without a catalogue
// (English, or a folder that lacks it) Qt's texts are its English ones.
// False when the language has a catalogue that could not be loaded.
bool installQtTexts();
bool installQtTexts(const QString& folder);

// Qt's translations folder: where Debian's qt6-translations-l10n puts the
// catalogues.
QString qtTranslationsFolder();

// The Windows language id the help-file choice looks at: 1028 for
// Traditional Chinese, 2052 for Simplified Chinese, 1033 otherwise.
int systemLangId();

// Entry `id` of the string table in the current language; an entry missing
// from that table falls back to English, an unknown id gives "".
QString LoadResString(int id);
QString LoadResString(int id, Language lang);

} // namespace platform
