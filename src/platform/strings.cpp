/*
 * Texts come from a string table the program hands over, found by binary search on id; the
 * language is taken from the system locale on first use or set explicitly, and a change also swaps
 * the Qt translator that supplies Qt's own texts.
 */
#include "platform/strings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <optional>

namespace platform {
namespace {

std::optional<Language> g_language;
// Only the pointer is kept: the caller's array must outlive every lookup.
const StringEntry* g_table = nullptr;
std::size_t g_tableSize = 0;

// Qt's catalogue in use, and the file it came from; it belongs to the
// application, so it goes with it.
QPointer<QTranslator> g_qtCatalogue;
QString g_qtCatalogueFile;

const StringEntry* findEntry(int id)
{
    if (!g_table)
        return nullptr;
    const auto* end = g_table + g_tableSize;
    // lower_bound needs the table sorted by ascending id; with duplicate ids the first one is
    // found.
    const auto* it = std::lower_bound(g_table, end, id, [](const StringEntry& e, int key) { return e.id < key; });
    return (it != end && it->id == id) ? it : nullptr;
}

} // namespace

void registerStringTable(const StringEntry* entries, std::size_t count)
{
    g_table = entries;
    g_tableSize = count;
}

Language languageFromLocaleName(const QString& localeName)
{
    // Locale names come as zh_TW, zh-TW, zh_TW.UTF-8 or zh_Hant_TW.
    QString n = localeName.section(QLatin1Char('.'), 0, 0);
    n.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (!n.startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
        return Language::English;
    const QString up = n.toUpper();
    // Example: zh-Hant-TW.UTF-8 becomes zh_Hant_TW, upper-cased ZH_HANT_TW, which ends in _TW. The
    // region is tested before the script, so zh_Hans_HK gives Traditional Chinese.
    if (up.endsWith(QLatin1String("_TW")) || up.endsWith(QLatin1String("_HK")) || up.endsWith(QLatin1String("_MO"))
        || up.contains(QLatin1String("HANT")))
        return Language::TraditionalChinese;
    if (up.endsWith(QLatin1String("_CN")) || up.endsWith(QLatin1String("_SG")) || up.contains(QLatin1String("HANS")))
        return Language::SimplifiedChinese;
    return Language::English;
}

Language language()
{
    // Read once and kept: a later change of the system locale is not seen; only setLanguage
    // changes it.
    if (!g_language)
        g_language = languageFromLocaleName(QLocale::system().name());
    return *g_language;
}

void setLanguage(Language lang)
{
    g_language = lang;
    // The catalogue's translator is parented to the application, so without one only the language
    // is stored.
    if (QCoreApplication::instance())
        installQtTexts();
}

QString qtCatalogueName(Language lang)
{
    switch (lang) {
    case Language::TraditionalChinese: return QStringLiteral("qtbase_zh_TW");
    case Language::SimplifiedChinese: return QStringLiteral("qtbase_zh_CN");
    default: return {};
    }
}

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installQtTexts() { return installQtTexts(qtTranslationsFolder()); }

bool installQtTexts(const QString& folder)
{
    const QString name = qtCatalogueName(language());
    const QString file = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".qm");
    if (g_qtCatalogue && file == g_qtCatalogueFile)
        return true;
    // Every widget hears of a change of catalogue and takes Qt's texts
    // anew, so a change is made only when the language asks for one.
    delete g_qtCatalogue;
    g_qtCatalogueFile.clear();
    if (file.isEmpty())
        return true;
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(file) || !QCoreApplication::installTranslator(catalogue)) {
        delete catalogue;
        // The earlier catalogue is gone by now, so a failed load leaves Qt's texts in English.
        return false;
    }
    g_qtCatalogue = catalogue;
    g_qtCatalogueFile = file;
    return true;
}

int systemLangId()
{
    switch (language()) {
    case Language::TraditionalChinese: return 1028;
    case Language::SimplifiedChinese: return 2052;
    default: return 1033;
    }
}

QString LoadResString(int id, Language lang)
{
    const auto* e = findEntry(id);
    if (!e)
        return {};
    const char* text = e->en;
    // An empty or missing translation falls back to the English text; Neutral always gets English.
    if (lang == Language::TraditionalChinese && e->zhTW && *e->zhTW)
        text = e->zhTW;
    else if (lang == Language::SimplifiedChinese && e->zhCN && *e->zhCN)
        text = e->zhCN;
    return QString::fromUtf8(text ? text : "");
}

QString LoadResString(int id) { return LoadResString(id, language()); }

} // namespace platform
