// The settings-image codec's tables, on a small host of one list and two
// digit rows: writing, checking and applying cells in table order, option
// kinds and ranges, sign rules, element orders, blocks in force only while
// their condition holds, and checks beyond a cell's own range.
#include "editor_common/DigitLabelEditor.h"
#include "editor_common/image_codec.h"
#include "support/printers.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <memory>

using namespace varn;

namespace {

std::uint8_t gMode = 0;
std::uint8_t gCode = 0;
std::int16_t gFunction = -1;

struct Host {
    Host()
    {
        list->fill({ "a", "b", "c", "d" });
        list->onClick = [this] { gCode = static_cast<std::uint8_t>(list->listIndex() + 8); };
    }
    std::unique_ptr<platform::ListBox> owner = std::make_unique<platform::ListBox>();
    platform::ListBox* list = owner.get();
    std::unique_ptr<DigitLabelEditor> value = std::make_unique<DigitLabelEditor>();
    std::unique_ptr<DigitLabelEditor> time = std::make_unique<DigitLabelEditor>();
    DigitLabelEditor* valueRow = value.get();
    DigitLabelEditor* timeRow = time.get();
};

using Cell = ImageCell<Host>;

// Codes 8..11 at entries 0..3.
int entryOf(int code, const SettingsImage&) { return code - 8; }

// The separator in front, as a row without a fraction shows it.
constexpr RowElements kSeparatorFirst { { 6, 0, 1, 2, 3, 4, 5 }, 7 };

const Cell kSelector[] = {
    Cell::option(10, CellKind::Decimal, 0, 1, &gMode),
    Cell::option(11, CellKind::Decimal, -1, 2, &gFunction),
};
const Cell kCells[] = {
    Cell::option(20, CellKind::Hex, 8, 11, &gCode, &Host::list, entryOf),
    Cell::digits(21, &Host::valueRow, SignRule { 20, CellKind::Hex, 10 }),
    Cell::digits(27, &Host::timeRow, {}, kSeparatorFirst),
};
// Only in the image while cell 10 holds 1.
const CellBlock<Host> kBody[] = { { kSelector }, { kCells, fCellIs(10, { 1 }) } };

SettingsImage imageOf(const QByteArray& text)
{
    SettingsImage image;
    image.fill('0');
    std::copy(text.begin(), text.end(), image.begin());
    return image;
}

QByteArray textOf(const SettingsImage& image, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + from, count);
}

} // namespace

TEST(ImageCodec, ATableWritesItsCellsByKindAndElementOrder)
{
    Host host;
    host.valueRow->setValue(QStringLiteral("-01234"));
    host.timeRow->setValue(QStringLiteral("000150"));
    host.timeRow->setCaption(DigitLabelEditor::kSeparator, QStringLiteral("."));
    gCode = 11;
    gFunction = -1;

    SettingsImage image = imageOf({});
    gMode = 1;
    ASSERT_TRUE(fPutCells<Host>(image, host, kBody));
    EXPECT_EQ(textOf(image, 10, 24), QByteArray("1-00000000B-01234.000150"));

    // A block out of force is not written; an empty caption stops the walk.
    image = imageOf({});
    gMode = 0;
    ASSERT_TRUE(fPutCells<Host>(image, host, kBody));
    EXPECT_EQ(textOf(image, 10, 24), QByteArray("0-0000000000000000000000"));
    gMode = 1;
    host.valueRow->setCaption(3, QString());
    EXPECT_FALSE(fPutCells<Host>(image, host, kBody));
}

TEST(ImageCodec, CheckingAllowsOnlyWhatTheTableSays)
{
    const QByteArray valid = "1200000000B-01234.000150";
    const struct {
        const char* what;
        int pos;
        const char* text;
        bool allowed;
    } cases[] = {
        { "as written", 10, "1", true },
        { "a negative function", 11, "-", true },
        { "a selector out of range", 10, "2", false },
        { "a code below the range", 20, "7", false },
        { "a lower-case code", 20, "b", false },
        { "a sign below code 10", 20, "9", false },
        { "a sign behind the first digit", 21, "0-", false },
        { "a letter in a digit", 25, "x", false },
        { "any separator", 27, "x", true },
        { "no sign in a row without a rule", 28, "-", false },
        // With the block out of force its cells are not looked at.
        { "selector 0 with a bad code", 10, "0000000000Z", true },
    };
    for (const auto& c : cases) {
        QByteArray text = valid;
        text.replace(c.pos - 10, static_cast<qsizetype>(qstrlen(c.text)), c.text);
        const SettingsImage image = imageOf(QByteArray(10, '0') + text);
        EXPECT_EQ(fCellsAllowed<Host>(image, kBody), c.allowed) << c.what;
    }
}

TEST(ImageCodec, ApplyingSetsListsThroughTheirEntriesAndRowsInTableOrder)
{
    Host host;
    gCode = 0;
    const SettingsImage image = imageOf(QByteArray(10, '0') + "1200000000A-01234.000150");
    ASSERT_TRUE(fApplyCells<Host>(image, host, kBody));
    EXPECT_EQ(host.list->listIndex(), 2);
    EXPECT_EQ(gCode, 10) << "the list's handler stores the code";
    EXPECT_EQ(host.valueRow->value(), QStringLiteral("-01234"));
    EXPECT_EQ(host.timeRow->value(), QStringLiteral("000150"));
    EXPECT_EQ(host.timeRow->caption(DigitLabelEditor::kSeparator), QStringLiteral("."));
    EXPECT_EQ(gFunction, -1) << "an option without a list is the caller's";

    // An entry the list does not have stops the walk before the rows.
    host.valueRow->setValue(QStringLiteral("999999"));
    host.list->clearList();
    EXPECT_FALSE(fApplyCells<Host>(image, host, kBody));
    EXPECT_EQ(host.valueRow->value(), QStringLiteral("999999"));
}

TEST(ImageCodec, ChecksHoldWhereTheirConditionsDo)
{
    const CellCheck checks[] = {
        { 0, CellKind::Decimal, 3, 0, 100, fCellIs(5, { 3, 6 }) },
        { 3, CellKind::Hex, 1, 8, 11, fCellIs(5, { 7 }), fCellIs(6, { 1 }) },
    };
    const struct {
        const char* text;
        bool pass;
    } cases[] = {
        { "1010000", true },  // cell 5 is not 3 or 6
        { "1000030", true },  // 100 is the most
        { "1010060", false }, // 101
        { "A00B060", false }, // not a number
        { "0007070", true },  // second check: cell 6 is not 1
        { "0007071", false }, // 7 is below 8
        { "000B071", true },
        { "000b071", false }, // lower case is no code
    };
    for (const auto& c : cases)
        EXPECT_EQ(fChecksPass(imageOf(c.text), checks), c.pass) << c.text;
}
