/*
 * Checks the string resource table: it holds one entry per id from 101 to 354 in ascending order,
 * every entry has non-empty, well-formed UTF-8 text in en, zhTW and zhCN, each translation keeps
 * the accelerators and technical tokens its English text contains, and selected English texts
 * match exactly. findEntry serves the exact-text test, isValidUtf8 the per-language check, and
 * containsToken decides where a token counts as present, both in the English and in each
 * translation.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

using varn::resources::kStringTable;
using varn::resources::kStringTableSize;
using platform::StringEntry;

// Inclusive bounds of the id range, so the table must hold 354 - 101 + 1 = 254 entries.
constexpr int kFirstId = 101;
constexpr int kLastId = 354;

// Linear scan that returns the first entry with the id, or nullptr when none has it; the ordering
// test shows the ids are unique, so the first match is the only one.
const StringEntry* findEntry(int id) {
    for (std::size_t i = 0; i < kStringTableSize; ++i)
        if (kStringTable[i].id == id) return &kStringTable[i];
    return nullptr;
}

// True when text is well-formed UTF-8 (no stray bytes from a mis-saved source).
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    // Each pass consumes one encoded character. The lead byte fixes how many continuation bytes
    // follow. A lead that is itself a continuation byte (0x80 to 0xBF), the overlong two-byte
    // leads 0xC0 and 0xC1, or any lead above 0xF4 fails at once.
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead < 0x80) extra = 0;
        else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) extra = 1;
        else if ((lead & 0xF0) == 0xE0) extra = 2;
        else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) extra = 3;
        else return false;
        // i + extra is the index of the last continuation byte. For example, a three-byte lead
        // with only one byte after it gives size 2, i 0 and extra 2, and 2 >= 2 rejects it before
        // a byte past the end is read.
        if (i + extra >= text.size()) return false;  // truncated sequence
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// True when token occurs in text without a word edge of the token being glued
// to further ASCII letters or digits ("ms" in "20 ms", not in "programs";
// "(&F)" in "File(&F)").
bool containsToken(std::string_view text, std::string_view token) {
    // Only ASCII letters and digits count, so the bytes of a Chinese character never glue to a
    // token, and "ms" written right after one still counts.
    const auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // Searching again from pos + 1 also tries overlapping occurrences, so a glued first hit does
    // not hide a free one later in the text.
    for (std::size_t pos = text.find(token); pos != std::string_view::npos;
         pos = text.find(token, pos + 1)) {
        const std::size_t end = pos + token.size();
        // An edge is checked only where the token's own character there is a word character.
        // "(&F)" starts with '(' so "File(&F)" matches, while "ms" in "programs" fails because 'a'
        // precedes the 'm'.
        const bool freeBefore = pos == 0 || !isWordChar(token.front()) || !isWordChar(text[pos - 1]);
        const bool freeAfter = end == text.size() || !isWordChar(token.back()) || !isWordChar(text[end]);
        if (freeBefore && freeAfter) return true;
    }
    return false;
}

TEST(StringTable, HoldsEveryIdFrom101To354InOrder) {
    // ASSERT stops the test before the per-index loop when the count is off. With the right count,
    // ids equal to 101 + i at every index prove them contiguous, ascending and unique.
    ASSERT_EQ(kStringTableSize, static_cast<std::size_t>(kLastId - kFirstId + 1));
    for (std::size_t i = 0; i < kStringTableSize; ++i)
        EXPECT_EQ(kStringTable[i].id, kFirstId + static_cast<int>(i)) << "at index " << i;
}

TEST(StringTable, EveryEntryHasValidTextInAllThreeLanguages) {
    for (std::size_t i = 0; i < kStringTableSize; ++i) {
        const StringEntry& e = kStringTable[i];
        const char* texts[] = {e.en, e.zhTW, e.zhCN};
        for (const char* text : texts) {
            // ASSERT, so a null pointer never reaches strlen.
            ASSERT_NE(text, nullptr) << "id " << e.id;
            EXPECT_GT(std::strlen(text), 0u) << "id " << e.id;
            EXPECT_TRUE(isValidUtf8(text)) << "id " << e.id;
        }
    }
}

// Accelerators and technical tokens must survive translation: menus rely on
// the accelerator, and operators read the tokens off the instrument.
TEST(StringTable, TranslationsKeepAcceleratorsAndTokens) {
    const std::string_view tokens[] = {"(&F)", "(&A)", "(&C)", "(&M)", "(&O)", "(&H)", "(&N)",
                                       "(&S)", "(&X)", "Timer_0", "Timer_1", "VARN SET", "SV1",
                                       "SV2", "Hex", "COM", "ms", "PC", "NPN", "PNP"};
    for (std::size_t i = 0; i < kStringTableSize; ++i) {
        const StringEntry& e = kStringTable[i];
        const std::string_view en = e.en;
        for (std::string_view token : tokens) {
            // A token is demanded from the translations only where the English text holds it as a
            // free token.
            if (!containsToken(en, token)) continue;
            EXPECT_TRUE(containsToken(e.zhTW, token)) << "id " << e.id << " zh-TW lost " << token;
            EXPECT_TRUE(containsToken(e.zhCN, token)) << "id " << e.id << " zh-CN lost " << token;
        }
    }
}

// English texts are shown exactly as stored, blanks and misspellings included.
TEST(StringTable, EnglishTextsAreExact) {
    struct Case {
        int id;
        const char* en;
    };
    const Case cases[] = {
        {101, "About me"},
        {126, "Select a machine type "},
        {127, "File(&F)"},
        {145, "Tachometer "},
        {146, "Upload ( Device --> PC )"},
        {245, "No modules can be found, please change the communication settings and try "
              "again."},
        {246, "Are you sure to exit  ?"},
        {247, "Open\u2026"},
        {269, "Memory address error ! "},
        {278, "The set value of Timer_1 must be more than  the set value of Timer_0."},
        {280, "Invaild file name!"},
        {281, "The file doesn't exist!"},
        {282, "Falied to open the file."},
        {288, "Compare completed ! The programs are the same."},
        {291, "Program different :"},
        {294, "Type   "},
        {297, "Download  A ( Timer ) "},
        {353, "Logging..."},
    };
    // Compared as std::string, so trailing and doubled blanks count and a mismatch prints both
    // texts.
    for (const Case& c : cases) {
        const StringEntry* e = findEntry(c.id);
        ASSERT_NE(e, nullptr) << "id " << c.id;
        EXPECT_EQ(std::string(e->en), std::string(c.en)) << "id " << c.id;
    }
}

} // namespace
