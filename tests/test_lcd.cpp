// The LCD panels without a window: the pictures by name and by pixel, what
// the panel controls show after a drawing or a clearing, the log text of a
// row, and the digits and lamps built from register values.
#include "monitor/lcd_panel.h"
#include "monitor/lcd_pictures.h"
#include "monitor/lcd_record.h"
#include "monitor/lcd_values.h"
#include "platform/pictures.h"
#include "support/printers.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace varn;

namespace {

// Registers the LCD pictures before every load, so a test reading pixels does not depend on an
// earlier test having registered them. The pixmap becomes a QImage because pixel colours are read
// from a QImage.
QImage pictureImage(const QString& name)
{
    fRegisterLcdPictures();
    return platform::LoadResPicture(name).toImage();
}

// Three outcomes, so a sample point can tell an unlit part from the black between parts. The
// colon-and-point test relies on this to show that the plain point pictures have no colon dots at
// all.
enum class Lit { On, Off, None };

// What a pixel shows: a lit part, an unlit part, or the black between.
Lit litAt(const QImage& image, QPoint at)
{
    // The colour must equal kLcdLit or kLcdUnlit exactly; any blended edge shade reads as None, so
    // the tests sample at the middles of parts.
    const QColor c = image.pixelColor(at);
    if (c == kLcdLit)
        return Lit::On;
    if (c == kLcdUnlit)
        return Lit::Off;
    return Lit::None;
}

// Pixels brighter than an unlit part anywhere in the rectangle.
int litPixels(const QImage& image, const QRect& r)
{
    // QRect's right() and bottom() are inclusive, so QRect(0, 0, 125, 140) scans x 0..124 and y
    // 0..139.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts if any one channel is above the unlit colour's channel. An exactly
            // unlit pixel or a black one adds nothing; a lit one adds one.
            if (c.red() > kLcdUnlit.red() || c.green() > kLcdUnlit.green() || c.blue() > kLcdUnlit.blue())
                ++n;
        }
    return n;
}

// The middle of each segment a..g of a 100 by 180 digit picture.
const QPoint kSegmentMiddles[7] = { { 50, 16 }, { 80, 53 }, { 80, 127 }, { 50, 164 }, { 20, 127 }, { 20, 53 }, { 50, 90 } };

// Builds one character per segment in a..g order: the letter if lit, '.' if unlit, '?' if neither.
// A picture of a 1 gives ".bc....".
std::string segmentsLit(const QString& name)
{
    const QImage image = pictureImage(name);
    std::string s;
    for (int i = 0; i < 7; ++i) {
        const Lit l = litAt(image, kSegmentMiddles[i]);
        // Index i names segment 'a' + i, so i = 6 is 'g', the middle bar sampled at (50, 90).
        s += l == Lit::On ? static_cast<char>('a' + i) : (l == Lit::Off ? '.' : '?');
    }
    return s;
}

} // namespace

// Each family lists every name of one picture kind with the size all its members share. The total
// count is checked against the registered list, and names just past each family must not exist.
TEST(LcdPictures, EveryPictureARecordCanNameIsOursAtItsSize)
{
    // Registers directly because this test loads pixmaps itself instead of going through
    // pictureImage.
    fRegisterLcdPictures();
    struct Family {
        std::vector<const char*> names;
        QSize size;
    };
    const std::vector<Family> families {
        { { "image_0", "image_1", "image_2", "image_3", "image_4", "image_5", "image_6", "image_7", "image_8", "image_9",
              "image_98", "image_99" },
            { 100, 180 } },
        { { "image_A", "image_B", "image_C", "image_D", "image_E", "image_F", "image_H", "image_L", "image_N", "image_O",
              "image_P", "image_R", "image_T", "image_U", "image_Y", "image_Z" },
            { 100, 180 } },
        { { "image_au_0", "image_au_1" }, { 126, 140 } },
        { { "image_onoff_0", "image_onoff_1", "image_onoff_2" }, { 278, 140 } },
        { { "image_group_0", "image_group_1", "image_group_2", "image_group_3", "image_group_4" }, { 64, 412 } },
        { { "image_countdir_0", "image_countdir_1", "image_countdir_2", "image_countdir_3", "image_countdir_4" },
            { 80, 412 } },
        { { "image_kp_0", "image_kp_1" }, { 234, 170 } },
        { { "image_rangemode_0", "image_rangemode_1", "image_rangemode_2" }, { 480, 170 } },
        { { "image_timermode_0", "image_timermode_1", "image_timermode_2", "image_timermode_3", "image_timermode_4",
              "image_timermode_5", "image_timermode_6" },
            { 83, 388 } },
        { { "image_t_b_0", "image_t_b_1" }, { 100, 180 } },
        { { "image_dpcol_0", "image_dpcol_1", "image_dpcol_2" }, { 18, 175 } },
        { { "image_dp_0", "image_dp_1" }, { 18, 175 } },
    };
    // Counts every name that loaded, to compare with the size of fLcdPictureList afterwards.
    std::size_t count = 0;
    for (const Family& f : families)
        for (const char* name : f.names) {
            const QPixmap pm = platform::LoadResPicture(QString::fromLatin1(name));
            ASSERT_FALSE(pm.isNull()) << name;
            EXPECT_EQ(pm.size(), f.size) << name;
            ++count;
        }
    // 128 patterns cover every on/off mix of seven bars. Each pattern is written as seven binary
    // digits padded with '0', so 5 gives "image_week_0000101".
    for (int pattern = 0; pattern < 128; ++pattern) {
        const QString name = QStringLiteral("image_week_%1").arg(pattern, 7, 2, QLatin1Char('0'));
        const QPixmap pm = platform::LoadResPicture(name);
        ASSERT_FALSE(pm.isNull()) << name.toStdString();
        EXPECT_EQ(pm.size(), QSize(1044, 140)) << name.toStdString();
        ++count;
    }
    // The fixed families hold 12+16+2+3+5+5+2+3+7+2+3+2 = 62 names, which with 128 week strips
    // makes 190.
    EXPECT_EQ(fLcdPictureList().size(), count);

    // These lie just past each family's last member. The week names are wrong: one has a digit
    // other than 0 or 1, and the others have six or eight digits.
    for (const char* name : { "image_10", "image_97", "image_au_2", "image_onoff_3", "image_timermode_7", "image_dpcol_3",
             "image_week_0000002", "image_week_000000", "image_week_00000000" })
        EXPECT_FALSE(platform::hasPicture(QString::fromLatin1(name))) << name;
}

TEST(LcdPictures, SevenSegmentPicturesLightExactlyTheirSegments)
{
    // Code 99 is the blank digit with no segment lit, and 98 is the minus sign, lighting only the
    // middle segment g. The names are upper case, so these cases expect a lookup that accepts that
    // case.
    const std::map<std::string, std::string> cases {
        { "IMAGE_8", "abcdefg" },
        { "IMAGE_99", "......." },
        { "IMAGE_98", "......g" },
        { "IMAGE_1", ".bc...." },
        { "IMAGE_7", "abc...." },
        { "IMAGE_0", "abcdef." },
        { "IMAGE_B", "..cdefg" }, // the small b before the lower digits
        { "IMAGE_Z", "ab.de.g" },
    };
    for (const auto& [name, lit] : cases)
        EXPECT_EQ(segmentsLit(QString::fromStdString(name)), lit) << name;
}

TEST(LcdPictures, ColonAndPointLightApartAndTheDecimalPointHasNoColon)
{
    // x = 9 is the middle of the 18-pixel-wide picture; the three heights are those of the colon's
    // two dots and the point, out of 175.
    const QPoint upperDot(9, 56), lowerDot(9, 118), point(9, 159);
    struct Case {
        const char* name;
        Lit upper, lower, point;
    };
    // The image_dp pictures read None at the dot heights, meaning black rather than an unlit dot.
    const Case cases[] = {
        { "image_dpcol_0", Lit::Off, Lit::Off, Lit::Off },
        { "image_dpcol_1", Lit::Off, Lit::Off, Lit::On },
        { "image_dpcol_2", Lit::On, Lit::On, Lit::Off },
        { "image_dp_0", Lit::None, Lit::None, Lit::Off },
        { "image_dp_1", Lit::None, Lit::None, Lit::On },
    };
    for (const Case& c : cases) {
        const QImage image = pictureImage(QString::fromLatin1(c.name));
        EXPECT_EQ(litAt(image, upperDot), c.upper) << c.name;
        EXPECT_EQ(litAt(image, lowerDot), c.lower) << c.name;
        EXPECT_EQ(litAt(image, point), c.point) << c.name;
    }
}

TEST(LcdPictures, WeekStripLightsTheBarsItsNameLists)
{
    // Each pattern character, read left to right, is the expected state of one bar from bar 1 to
    // bar 7.
    for (const char* pattern : { "1000101", "0101010", "1111111", "0000000", "0010100" }) {
        const QImage image = pictureImage(QStringLiteral("IMAGE_WEEK_") + QLatin1String(pattern));
        for (int bar = 0; bar < 7; ++bar) {
            // The strip is split into seven equal bars. Bar 0's middle is x = 0.5 * 1044 / 7 ≈ 74,
            // and bar 6's is ≈ 969.
            const QPoint middle(static_cast<int>((bar + 0.5) * 1044.0 / 7), 70);
            EXPECT_EQ(litAt(image, middle), pattern[bar] == '1' ? Lit::On : Lit::Off) << pattern << " bar " << bar + 1;
        }
    }
}

TEST(LcdPictures, WordIconsLightTheWordsTheirValueNames)
{
    // Regions of each word in its picture; the value lists the lit ones.
    struct Case {
        const char* name;
        std::vector<QRect> words;
        std::string lit;
    };
    // The two rectangles leave x 125..127 between the words unscanned.
    const std::vector<QRect> onOff { { 0, 0, 125, 140 }, { 128, 0, 150, 140 } };
    const std::vector<QRect> group { { 0, 0, 64, 138 }, { 0, 138, 64, 137 }, { 0, 275, 64, 137 } };
    const std::vector<QRect> countDir { { 0, 0, 80, 104 }, { 0, 104, 80, 102 }, { 0, 206, 80, 102 }, { 0, 308, 80, 104 } };
    const std::vector<QRect> rangeMode { { 0, 0, 236, 170 }, { 236, 0, 244, 170 } };
    const std::vector<QRect> timerMode { { 0, 0, 83, 98 }, { 0, 98, 83, 96 }, { 0, 194, 83, 96 }, { 0, 290, 83, 98 } };
    const std::vector<QRect> whole { { 0, 0, 234, 170 } };
    // Each lit string has one character per rectangle in the same order, '1' for a lit word.
    const std::vector<Case> cases {
        { "image_onoff_0", onOff, "01" }, // OFF
        { "image_onoff_1", onOff, "10" }, // ON
        { "image_onoff_2", onOff, "00" },
        { "image_group_0", group, "000" },
        { "image_group_3", group, "001" },
        { "image_group_4", group, "110" },
        { "image_countdir_2", countDir, "0100" },
        { "image_countdir_4", countDir, "0001" },
        { "image_rangemode_1", rangeMode, "10" },
        { "image_rangemode_2", rangeMode, "01" },
        { "image_timermode_1", timerMode, "1000" },
        { "image_timermode_5", timerMode, "0110" },
        { "image_timermode_6", timerMode, "0011" },
        { "image_kp_0", whole, "0" },
        { "image_kp_1", whole, "1" },
        { "image_au_1", { { 0, 0, 126, 140 } }, "1" },
        { "image_t_b_1", { { 0, 0, 100, 180 } }, "1" },
        { "image_t_b_0", { { 0, 0, 100, 180 } }, "0" },
    };
    for (const Case& c : cases) {
        const QImage image = pictureImage(QString::fromLatin1(c.name));
        std::string lit;
        for (const QRect& r : c.words)
            lit += litPixels(image, r) > 50 ? '1' : '0';
        EXPECT_EQ(lit, c.lit) << c.name;
    }
}

// Clearing must set every control of one panel to its dark picture and notify once. It leaves the
// shown records as they were, and ignores panel numbers out of range.
TEST(LcdPanel, ClearLcdPanelShowsTheDarkPictureOfEveryControl)
{
    LcdShownA = LcdShownB = {};
    // Puts lit content on panel B first, so the clearing has pictures to change.
    LcdShownB.nCharA = { 8, 8, 8, 8, 8, 8 };
    LcdShownB.nOnOff = 1;
    LcdShownB.sWeek = QStringLiteral("1111111");
    fDrawLcd();
    // Kept to show that ClearLcdPanel changes only the panel's pictures, not LcdShownB.
    const LcdRecord before = LcdShownB;
    int changes = 0;
    // Installed after the drawing, so only the clearing's notification is counted.
    LcdPanel(1).onChange = [&changes] { ++changes; };

    ClearLcdPanel(1);

    // Panel 1's control names carry the "T_" prefix. The dark pictures are image_99 for the
    // digits, an all-zero week strip, onoff_2 with neither word, and index 0 of the other
    // families.
    const std::map<std::string, std::string> expected {
        { "T_image_DPCol_A(0)", "image_dpcol_0" }, { "T_image_DPCol_A(1)", "image_dpcol_0" },
        { "T_image_DPCol_B(0)", "image_dpcol_0" }, { "T_image_DPCol_B(1)", "image_dpcol_0" },
        { "T_image_DP_A(0)", "image_dp_0" }, { "T_image_DP_A(1)", "image_dp_0" }, { "T_image_DP_B(0)", "image_dp_0" },
        { "T_image_DP_B(1)", "image_dp_0" }, { "T_image_char_A(0)", "image_99" }, { "T_image_char_A(1)", "image_99" },
        { "T_image_char_A(2)", "image_99" }, { "T_image_char_A(3)", "image_99" }, { "T_image_char_A(4)", "image_99" },
        { "T_image_char_A(5)", "image_99" }, { "T_image_char_B(0)", "image_99" }, { "T_image_char_B(1)", "image_99" },
        { "T_image_char_B(2)", "image_99" }, { "T_image_char_B(3)", "image_99" }, { "T_image_char_B(4)", "image_99" },
        { "T_image_char_B(5)", "image_99" }, { "T_image_T_B", "image_t_b_0" }, { "T_image_char_sp_B", "image_99" },
        { "T_image_str_AU", "image_au_0" }, { "T_image_str_OnOff", "image_onoff_2" },
        { "T_image_week", "image_week_0000000" }, { "T_image_Group", "image_group_0" },
        { "T_image_CountDir", "image_countdir_0" }, { "T_image_TimerMode", "image_timermode_0" },
        { "T_image_str_KP", "image_kp_0" }, { "T_image_str_RangeMode", "image_rangemode_0" },
    };
    std::map<std::string, std::string> shown;
    // Collects every control index from 0 up to kLcdControlCount. Comparing whole maps then
    // catches a control missing from the expected list as well as an unexpected one.
    for (int c = 0; c < kLcdControlCount; ++c)
        shown[fLcdControlName(1, static_cast<LcdControl>(c)).toStdString()]
            = LcdPanel(1).names[static_cast<std::size_t>(c)].toStdString();
    EXPECT_EQ(shown, expected);
    // A single notification covers the whole clearing, not one per control.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LcdShownB, before) << "the records are not changed";

    const auto panelA = LcdPanel(0).names;
    // Panel numbers 2 and -1 are out of range; they leave panel A unchanged and call no callback.
    ClearLcdPanel(2);
    ClearLcdPanel(-1);
    EXPECT_EQ(LcdPanel(0).names, panelA);
    EXPECT_EQ(changes, 1);
    // The callback captures the local `changes` by reference, so it is removed before the test's
    // locals end.
    LcdPanel(1).onChange = nullptr;
    ClearLcdPanel(0);
}

// Sets every field of panel A's record to a value with a picture, then checks the picture name
// each control gets.
TEST(LcdPanel, DrawLcdShowsEachFieldByItsFamilyPrefixAndValue)
{
    // Both panels start dark, so every name checked below comes from this drawing.
    ClearLcdPanel(0);
    ClearLcdPanel(1);
    LcdRecord a;
    a.nAU = 1;
    a.nOnOff = 0;
    a.nGroup = 4;
    a.nCountDir = 2;
    a.nKP = 1;
    a.nRangeMode = 2;
    a.nTimerMode = 6;
    a.nCharA = { 98, 1, 2, 3, 4, 5 };
    a.nCharB = { 99, 99, 99, 0, 5, 0 };
    a.nDPColA = { 2, 1 };
    a.nDPA = { 1, 0 };
    a.nDPColB = { 0, 0 };
    a.nDPB = { 0, 1 };
    // Text fields map by their text: sTB "1" gives image_t_b_1, and sCharSpB "B" gives image_B.
    a.sTB = QStringLiteral("1");
    a.sCharSpB = QStringLiteral("B");
    a.sWeek = QStringLiteral("1000101");
    LcdShownA = a;
    LcdShownB = {};
    LcdShownB.nGroup = 2;
    LcdShownB.nOnOff = 2;
    LcdShownB.sTB = QStringLiteral("0");
    LcdShownB.sCharSpB = QStringLiteral("99");
    LcdShownB.sWeek = QStringLiteral("0000000");

    fDrawLcd();

    const auto& A = LcdPanel(0).names;
    const auto& B = LcdPanel(1).names;
    const std::vector<std::pair<LcdControl, const char*>> panelA {
        { kLcdAU, "image_au_1" }, { kLcdOnOff, "image_onoff_0" }, { kLcdGroup, "image_group_4" },
        { kLcdCountDir, "image_countdir_2" }, { kLcdKP, "image_kp_1" }, { kLcdRangeMode, "image_rangemode_2" },
        { kLcdTimerMode, "image_timermode_6" }, { kLcdCharA0, "image_98" }, { kLcdCharA5, "image_5" },
        { kLcdCharB0, "image_99" }, { kLcdCharB4, "image_5" }, { kLcdDPColA0, "image_dpcol_2" },
        { kLcdDPColA1, "image_dpcol_1" }, { kLcdDPA0, "image_dp_1" }, { kLcdDPB1, "image_dp_1" },
        { kLcdTB, "image_t_b_1" }, { kLcdCharSpB, "image_B" }, { kLcdWeek, "image_week_1000101" },
    };
    // The control enum values index the names array directly.
    for (const auto& [control, name] : panelA)
        EXPECT_EQ(A[control], QLatin1String(name)) << fLcdControlName(0, control).toStdString();
    EXPECT_EQ(B[kLcdGroup], QLatin1String("image_group_2"));
    // LcdShownB was reset to a default record, and its digit shows as image_0, so a default digit
    // is zero, not blank.
    EXPECT_EQ(B[kLcdCharA3], QLatin1String("image_0"));
    EXPECT_EQ(B[kLcdWeek], QLatin1String("image_week_0000000"));
    // fLcdPictureName maps a record and a control to a picture name with no panel involved.
    EXPECT_EQ(fLcdPictureName(a, kLcdCharA0), QLatin1String("image_98"));
    // Panel 0's control names have no prefix; panel 1's begin with "T_".
    EXPECT_EQ(fLcdControlName(0, kLcdCharA0), QLatin1String("image_char_A(0)"));
    EXPECT_EQ(fLcdControlName(1, kLcdWeek), QLatin1String("T_image_week"));
}

TEST(LcdPanel, AValueWithoutAPictureShowsItsControlDarkAndTheDrawingGoesOn)
{
    LcdShownA = {};
    LcdShownA.nTimerMode = 7;            // no such time unit
    // 42 has no digit picture, so its place is drawn as image_99.
    LcdShownA.nCharA = { 1, 2, 42, 3, 4, 5 };
    // There is no image_Q, so this control shows image_99.
    LcdShownA.sCharSpB = QStringLiteral("Q");
    // A week text with a character other than 0 or 1 shows the all-dark strip.
    LcdShownA.sWeek = QStringLiteral("10x0101");
    LcdShownA.sTB = QStringLiteral("1");
    LcdShownB = {};
    LcdShownB.nCharA = { 7, 7, 7, 7, 7, 7 };
    // 9 lies past image_onoff_2, the last on/off picture, so the control is drawn as onoff_2.
    LcdShownB.nOnOff = 9;
    int drawnA = 0, drawnB = 0;
    LcdPanel(0).onChange = [&drawnA] { ++drawnA; };
    LcdPanel(1).onChange = [&drawnB] { ++drawnB; };

    fDrawLcd();

    const auto& A = LcdPanel(0).names;
    const auto& B = LcdPanel(1).names;
    EXPECT_EQ(A[kLcdTimerMode], QLatin1String("image_timermode_0"));
    EXPECT_EQ(A[kLcdCharA2], QLatin1String("image_99"));
    EXPECT_EQ(A[kLcdCharSpB], QLatin1String("image_99"));
    EXPECT_EQ(A[kLcdWeek], QLatin1String("image_week_0000000"));
    // Controls after the unknown values are drawn all the same.
    EXPECT_EQ(A[kLcdCharA3], QLatin1String("image_3"));
    EXPECT_EQ(A[kLcdTB], QLatin1String("image_t_b_1"));
    EXPECT_EQ(B[kLcdOnOff], QLatin1String("image_onoff_2"));
    EXPECT_EQ(B[kLcdCharA5], QLatin1String("image_7"));
    // Each panel is notified once for the whole drawing, even with several unknown values.
    EXPECT_EQ(drawnA, 1);
    EXPECT_EQ(drawnB, 1);
    // Both callbacks capture locals by reference, so they are cleared before the test returns.
    LcdPanel(0).onChange = nullptr;
    LcdPanel(1).onChange = nullptr;
}

// Checks the changed flags: one per control, set for a drawing that switched that control's
// picture.
TEST(LcdPanel, ADrawingTellsOnlyWhichPicturesChanged)
{
    ClearLcdPanel(0);
    LcdShownA = {};
    LcdShownA.nCharA = { 1, 2, 3, 4, 5, 6 };
    LcdShownB = {};
    // The first drawing happens before the callback is installed, so it is not counted.
    fDrawLcd();
    int calls = 0;
    LcdPanel(0).onChange = [&calls] { ++calls; };

    fDrawLcd(); // the same record again
    EXPECT_EQ(calls, 0);
    // Only the sixth digit changes, from image_6 to image_7.
    LcdShownA.nCharA[5] = 7;
    fDrawLcd();
    EXPECT_EQ(calls, 1);
    for (int c = 0; c < kLcdControlCount; ++c)
        EXPECT_EQ(LcdPanel(0).changed[static_cast<std::size_t>(c)], c == kLcdCharA5) << c;
    ClearLcdPanel(0);
    EXPECT_EQ(calls, 2);
    // A clearing that switches no picture does not notify.
    ClearLcdPanel(0); // dark already
    EXPECT_EQ(calls, 2);
    LcdPanel(0).onChange = nullptr;
}

TEST(LcdPanel, APaintedPanelShowsThePicturesAtTheirControlsPlaces)
{
    // The LCD area at its size on screen: 15 twips to the pixel.
    const QSize size(kLcdAreaWidthTwips / 15, kLcdAreaHeightTwips / 15);
    // The image is filled with red before painting, and the check at the end compares the corner
    // with kLcdBackground. So the painter covers the whole target rectangle with its background.
    const auto paint = [size](int panel) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter p(&image);
        // The target rectangle is the whole image, so the controls' twip places scale by exactly
        // 1/15.
        fPaintLcdPanel(p, LcdPanel(panel), QRectF(QPointF(0, 0), QSizeF(size)));
        return image;
    };
    ClearLcdPanel(0);
    // No pixel may have any channel brighter than an unlit part, which also covers the red fill.
    EXPECT_EQ(litPixels(paint(0), QRect(QPoint(0, 0), size)), 0) << "a blank panel shows nothing lit";

    LcdShownA = {};
    // A lit 8 at the first digit and blanks after it; a colon at the first colon place; the second
    // point lit; and only bar 7 of the week.
    LcdShownA.nCharA = { 8, 99, 99, 99, 99, 99 };
    LcdShownA.nDPColA = { 2, 0 };
    LcdShownA.nDPA = { 0, 1 };
    LcdShownA.sWeek = QStringLiteral("0000001");
    fDrawLcd();
    const QImage image = paint(0);
    // Place of a control in pixels.
    const auto at = [](LcdControl c, double fx, double fy) {
        const QRect t = fLcdControlPlace(c);
        return QPoint(static_cast<int>((t.left() + fx * t.width()) / 15), static_cast<int>((t.top() + fy * t.height()) / 15));
    };
    // Lightness above 200 stands for a lit part; the unlit and black pixels fall below it.
    const auto isLit = [&image](QPoint p) { return image.pixelColor(p).lightness() > 200; };
    EXPECT_TRUE(isLit(at(kLcdCharA0, 0.5, 0.5))) << "middle segment of the 8";
    // 16/180 is the height of the top segment's middle within a digit, the same point
    // kSegmentMiddles uses.
    EXPECT_TRUE(isLit(at(kLcdCharA0, 0.5, 16.0 / 180))) << "top segment of the 8";
    EXPECT_FALSE(isLit(at(kLcdCharA1, 0.5, 0.5))) << "a blank digit";
    EXPECT_TRUE(isLit(at(kLcdDPColA0, 0.5, 56.0 / 175))) << "colon dot";
    EXPECT_FALSE(isLit(at(kLcdDPColA0, 0.5, 159.0 / 175))) << "the point under the colon";
    // The last point's control overlaps the digit before it, whose black
    // must not hide the point's left edge.
    const QPoint pointEdge = at(kLcdDPA1, 2.0 / 18 + 0.1, 159.0 / 175);
    // 2/18 + 0.1 of the point's width is about 3.8 pixels into its 18-pixel picture. The test
    // needs only more lightness than an unlit part there, not the isLit threshold.
    EXPECT_GT(image.pixelColor(pointEdge).lightness(), kLcdUnlit.lightness()) << "left edge of the last point";
    // Bar k's middle lies at (k - 0.5) / 7 of the strip's width, so pattern "0000001" lights the
    // point at 6.5/7 only.
    EXPECT_TRUE(isLit(at(kLcdWeek, 6.5 / 7, 0.5))) << "bar 7";
    EXPECT_FALSE(isLit(at(kLcdWeek, 0.5 / 7, 0.5))) << "bar 1";
    EXPECT_EQ(image.pixelColor(0, 0), kLcdBackground);
}

TEST(LcdText, RowTextsCarryTheSignDigitsAndSeparators)
{
    struct Case {
        LcdDigits digits;
        LcdLamps separators, points;
        const char* text;
    };
    // The text starts with a sign place, ' ' or '-' when the first digit is 98. Separator 0
    // follows digit 2, point 0 digit 3, separator 1 digit 4, and point 1 digit 5. Separator code 1
    // writes '.', code 2 ':', and point code 1 '.'.
    const Case cases[] = {
        { { 0, 0, 1, 2, 3, 4 }, { 0, 0 }, { 0, 1 }, " 00123.4" },
        { { 98, 0, 0, 0, 5, 0 }, { 0, 2 }, { 0, 0 }, "-000:50" },
        { { 0, 1, 2, 3, 4, 5 }, { 1, 0 }, { 0, 0 }, " 01.2345" },
        { { 1, 2, 3, 4, 5, 6 }, { 2, 0 }, { 1, 0 }, " 12:3.456" },
        { { 1, 2, 3, 4, 5, 6 }, { 3, 7 }, { 2, 9 }, " 123456" }, // codes off the lists: no separator
        { { 1, 98, 3, 4, 5, 6 }, { 0, 0 }, { 0, 0 }, " 1983456" },
        // A blank place is a space, so an unreadable digit never logs as a number.
        { { 99, 99, 99, 99, 99, 99 }, { 0, 0 }, { 0, 0 }, "       " },
        { { 99, 99, 99, 0, 5, 0 }, { 0, 0 }, { 0, 0 }, "    050" },
    };
    for (const Case& c : cases) {
        // Starting from "old" shows that fFormatLcdText replaces the text rather than adding to
        // it.
        QString text = QStringLiteral("old");
        fFormatLcdText(text, c.separators, c.points, c.digits);
        EXPECT_EQ(text, QLatin1String(c.text)) << c.text;
    }
}

TEST(LcdValues, CounterValuesCarryTheirSignAndDecimalPoint)
{
    struct Case {
        std::uint16_t r, u, s;
        int dp;
        LcdDigits digits;
        const char* text;
    };
    // In these cases r supplies the last four digits and u's low byte the first two. s = 1 or 0x10
    // puts the minus in the first place, and dp picks the point: 1 gives "1234.5", 2 "123.45", 3
    // "12.345", 0 or 7 none.
    const Case cases[] = {
        { 0x2345, 0x0001, 0x0001, 2, { 98, 1, 2, 3, 4, 5 }, "-123.45" },
        { 0x2345, 0x0001, 0x0000, 2, { 0, 1, 2, 3, 4, 5 }, " 0123.45" },
        { 0x2345, 0x0061, 0x0000, 0, { 6, 1, 2, 3, 4, 5 }, " 612345" },
        { 0x2345, 0x0061, 0x0000, 1, { 6, 1, 2, 3, 4, 5 }, " 61234.5" },
        { 0x2345, 0x0061, 0x0000, 3, { 6, 1, 2, 3, 4, 5 }, " 612.345" },
        { 0x2345, 0x0061, 0x0000, 7, { 6, 1, 2, 3, 4, 5 }, " 612345" },
        { 0x0000, 0x0000, 0x0010, 0, { 98, 0, 0, 0, 0, 0 }, "-00000" },
        { 0x0000, 0x0009, 0x00A1, 0, { 0, 9, 0, 0, 0, 0 }, " 090000" }, // the sign reads 00, then stops
        { 0x23A5, 0x00B1, 0x0000, 0, { 99, 1, 2, 3, 99, 5 }, "  123 5" }, // letters blank their places
        { 0x9999, 0x0099, 0x0001, 2, { 98, 9, 9, 9, 9, 9 }, "-999.99" },
    };
    for (const Case& c : cases) {
        LcdRecord r;
        // Prefilled with 7s, so the check shows that fSetRowDigits writes all six places.
        r.nCharA = { 7, 7, 7, 7, 7, 7 };
        fSetRowDigits(r, LcdRow::Upper, fSignedSixDigits(c.r, c.u, c.s));
        fSetRowLamps(r, LcdRow::Upper, fDecimalPointLamps_J4(c.dp));
        EXPECT_EQ(r.nCharA, c.digits) << c.text;
        EXPECT_EQ(fUpperRowText(r), QLatin1String(c.text));
    }
    // Decimal point 2 is the separator before the last two digits lit as a point.
    EXPECT_EQ(fDecimalPointLamps_J4(2).separators, (LcdLamps { 0, 1 }));
    EXPECT_EQ(fDecimalPointLamps_J4(2).points, (LcdLamps { 0, 0 }));
}

TEST(LcdValues, TimerValuesTakeTheirTimeRangesLampsAndIcon)
{
    struct Case {
        int range;
        const char* text;
        std::uint8_t icon;
    };
    const Case cases[] = {
        { 0, " 5612.34", 4 }, { 1, " 56123.4", 4 }, { 2, " 561234", 4 }, { 3, " 5612:34", 6 }, { 4, " 56123.4", 3 },
        { 5, " 561234", 3 }, { 6, " 5612:34", 5 }, { 7, " 56123.4", 2 }, { 8, " 561234", 2 }, { 9, " 561.234", 4 },
    };
    // The second register's low byte gives the first two digits and the first register the last
    // four: 0x0056 and 0x1234 give 5 6 1 2 3 4.
    const LcdDigits digits = fSixDigits(0x1234, 0x0056);
    EXPECT_EQ(digits, (LcdDigits { 5, 6, 1, 2, 3, 4 }));
    // fTimerRangeLayout_J2 is read for each range from 0 to 9. The point or colon position comes
    // from the layout's lamps alone, since the digits stay the same.
    for (const Case& c : cases) {
        const LcdRangeLayout* layout = fTimerRangeLayout_J2(c.range);
        ASSERT_NE(layout, nullptr) << c.range;
        LcdRecord r;
        r.nCharA = digits;
        fSetRowLamps(r, LcdRow::Upper, layout->lamps);
        EXPECT_EQ(fUpperRowText(r), QLatin1String(c.text)) << c.range;
        EXPECT_EQ(layout->timeUnit, c.icon) << c.range;
    }
    // Ranges outside 0..9 return nullptr, so the caller must check the pointer before use.
    EXPECT_EQ(fTimerRangeLayout_J2(10), nullptr);
    EXPECT_EQ(fTimerRangeLayout_J2(-1), nullptr);
    // A digit the register cannot hold blanks only its own place.
    EXPECT_EQ(fSixDigits(0x1C34, 0x0056), (LcdDigits { 5, 6, 1, 99, 3, 4 }));
    // The flicker output's duty ratio: three blanks and three digits.
    EXPECT_EQ(fDutyRatioDigits(0x0050), (LcdDigits { 99, 99, 99, 0, 5, 0 }));
    EXPECT_EQ(fDutyRatioDigits(0x0100), (LcdDigits { 99, 99, 99, 1, 0, 0 }));
}

TEST(LcdValues, ThirdSeriesDigitOrdersAndLamps)
{
    // Order S with timer mode 0: four integer digits and two decimals.
    LcdRecord r;
    // Order S puts the second register's four digits first and the low byte of the first register
    // after them: 0x1234 and 0x0045 give 1 2 3 4 4 5.
    r.nCharA = fDigitsOrderS_J8(0x0045, 0x1234);
    EXPECT_EQ(r.nCharA, (LcdDigits { 1, 2, 3, 4, 4, 5 }));
    const LcdRangeLayout* mode0 = fTimerModeLayout_J8(0);
    ASSERT_NE(mode0, nullptr);
    fSetRowLamps(r, LcdRow::Upper, mode0->lamps);
    EXPECT_EQ(fUpperRowText(r), QLatin1String(" 1234.45"));
    EXPECT_EQ(mode0->timeUnit, 4);

    // Order W puts the second register's low byte first: 0x0012 then 0x5678 gives 1 2 5 6 7 8.
    EXPECT_EQ(fDigitsOrderW_J8(0x5678, 0x0012), (LcdDigits { 1, 2, 5, 6, 7, 8 }));
    // The nibble A has no digit, so only its own place becomes 99.
    EXPECT_EQ(fDigitsOrderS_J8(0x00A5, 0x1234), (LcdDigits { 1, 2, 3, 4, 99, 5 }));

    // Order P: six of nine digits, ending dp decimals after the point.
    EXPECT_EQ(fDigitsOrderP_J8(0x0456, 0x0078, 0x1234, 0), (LcdDigits { 1, 2, 3, 4, 7, 8 }));
    // The nine digits come from 0x1234, 0x0078 and 0x0456 in that order: 1 2 3 4 7 8 4 5 6. The
    // six shown start at index dp, so dp = 1 gives 2 3 4 7 8 4.
    EXPECT_EQ(fDigitsOrderP_J8(0x0456, 0x0078, 0x1234, 1), (LcdDigits { 2, 3, 4, 7, 8, 4 }));
    EXPECT_EQ(fDigitsOrderP_J8(0x0456, 0x0078, 0x1234, 3), (LcdDigits { 4, 7, 8, 4, 5, 6 }));
    LcdRecord b;
    b.nCharA = fDigitsOrderP_J8(0x0456, 0x0078, 0x1234, 2);
    EXPECT_EQ(b.nCharA, (LcdDigits { 3, 4, 7, 8, 4, 5 }));
    // Lamps for two decimals put the point after the fourth digit, as in the text below.
    ASSERT_NE(fDecimalPointLamps_J8(2), nullptr);
    fSetRowLamps(b, LcdRow::Upper, *fDecimalPointLamps_J8(2));
    EXPECT_EQ(fUpperRowText(b), QLatin1String(" 3478.45"));
    // No window of the nine digits fits five decimals: the row is blank,
    // not a value left from an earlier reading.
    EXPECT_EQ(fDigitsOrderP_J8(0x0456, 0x0078, 0x1234, 5), (LcdDigits { 99, 99, 99, 99, 99, 99 }));

    EXPECT_EQ(fDecimalPointLamps_J8(4)->separators, (LcdLamps { 1, 0 }));
    // Decimal counts above 4 have no lamps and return nullptr, like timer modes above 7.
    EXPECT_EQ(fDecimalPointLamps_J8(5), nullptr);
    EXPECT_EQ(fTimerModeLayout_J8(7)->timeUnit, 2);
    EXPECT_EQ(fTimerModeLayout_J8(8), nullptr);
}

TEST(LcdValues, LampStripsFollowTheirLampBits)
{
    // 0x10 lights bar 5 and 0x20 bar 7; the low nibble 0x0F lights no bar.
    EXPECT_EQ(fLampStrip_J8(0x30), QLatin1String("0000101"));
    EXPECT_EQ(fLampStrip_J8(0x10), QLatin1String("0000100"));
    EXPECT_EQ(fLampStrip_J8(0x0F), QLatin1String("0000000"));
    // The counter series' reset lamps are lit while their bits are clear.
    EXPECT_EQ(fLampStrip_J4(0x18, 0x00), QLatin1String("1010101"));
    EXPECT_EQ(fLampStrip_J4(0x08, 0x03), QLatin1String("0000100"));
    EXPECT_EQ(fLampStrip_J4(0x10, 0x01), QLatin1String("0010001"));
    // The second call sets every bit except the ones the first call sets, and all bars go dark. So
    // each lit bar follows one of those bits, and no other bit lights a bar.
    EXPECT_EQ(fLampStrip_J2(0x08, 0x01, 0x18), QLatin1String("1010101"));
    EXPECT_EQ(fLampStrip_J2(0xF7, 0xFE, 0xE7), QLatin1String("0000000"));
}
