// The LCD pictures as data. A face lists the parts of one kind of picture
// (seven hexagonal segments, stacked words, seven bars, dots) in picture
// pixels; a picture row names a face and the mask of its lit parts. Words
// are drawn with a small stroke font kept here as polylines, so that every
// picture looks the same on every machine, with or without fonts.
#include "monitor/lcd_pictures.h"

#include "platform/pictures.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace varn {

namespace {

// ---------------------------------------------------------------- stroke font

// A glyph on a grid 4 units wide; capitals stand from 0 (top) to 6 (the
// base line), small letters from 2, descenders reach 8.
struct Glyph {
    char c;
    std::vector<std::vector<QPointF>> strokes;
};

const std::vector<Glyph>& glyphTable()
{
    static const std::vector<Glyph> table {
        { 'A', { { { 0, 6 }, { 0, 1.5 }, { 1.5, 0 }, { 2.5, 0 }, { 4, 1.5 }, { 4, 6 } }, { { 0, 3.5 }, { 4, 3.5 } } } },
        { 'B',
            { { { 0, 3 }, { 3, 3 }, { 4, 4 }, { 4, 5 }, { 3, 6 }, { 0, 6 }, { 0, 0 }, { 3, 0 }, { 4, 1 }, { 4, 2 },
                { 3, 3 } } } },
        { 'C', { { { 4, 1 }, { 3, 0 }, { 1, 0 }, { 0, 1 }, { 0, 5 }, { 1, 6 }, { 3, 6 }, { 4, 5 } } } },
        { 'D', { { { 0, 0 }, { 0, 6 }, { 2.5, 6 }, { 4, 4.5 }, { 4, 1.5 }, { 2.5, 0 }, { 0, 0 } } } },
        { 'F', { { { 4, 0 }, { 0, 0 }, { 0, 6 } }, { { 0, 3 }, { 3, 3 } } } },
        { 'H', { { { 0, 0 }, { 0, 6 } }, { { 4, 0 }, { 4, 6 } }, { { 0, 3 }, { 4, 3 } } } },
        { 'K', { { { 0, 0 }, { 0, 6 } }, { { 4, 0 }, { 0, 3.6 } }, { { 1.4, 2.7 }, { 4, 6 } } } },
        { 'M', { { { 0, 6 }, { 0, 0 }, { 2, 3 }, { 4, 0 }, { 4, 6 } } } },
        { 'N', { { { 0, 6 }, { 0, 0 }, { 4, 6 }, { 4, 0 } } } },
        { 'O', { { { 1, 0 }, { 3, 0 }, { 4, 1 }, { 4, 5 }, { 3, 6 }, { 1, 6 }, { 0, 5 }, { 0, 1 }, { 1, 0 } } } },
        { 'P', { { { 0, 6 }, { 0, 0 }, { 3, 0 }, { 4, 1 }, { 4, 2 }, { 3, 3 }, { 0, 3 } } } },
        { 'R', { { { 0, 6 }, { 0, 0 }, { 3, 0 }, { 4, 1 }, { 4, 2 }, { 3, 3 }, { 0, 3 } }, { { 2, 3 }, { 4, 6 } } } },
        { 'S',
            { { { 4, 1 }, { 3, 0 }, { 1, 0 }, { 0, 1 }, { 0, 2 }, { 1, 3 }, { 3, 3 }, { 4, 4 }, { 4, 5 }, { 3, 6 },
                { 1, 6 }, { 0, 5 } } } },
        { 'T', { { { 0, 0 }, { 4, 0 } }, { { 2, 0 }, { 2, 6 } } } },
        { 'U', { { { 0, 0 }, { 0, 5 }, { 1, 6 }, { 3, 6 }, { 4, 5 }, { 4, 0 } } } },
        { '/', { { { 0, 6 }, { 4, 0 } } } },
        { 'a', { { { 0.5, 2 }, { 3, 2 }, { 4, 3 }, { 4, 6 } }, { { 4, 4 }, { 1, 4 }, { 0, 5 }, { 1, 6 }, { 4, 6 } } } },
        { 'd', { { { 4, 0 }, { 4, 6 } }, { { 4, 3 }, { 3, 2 }, { 1, 2 }, { 0, 3 }, { 0, 5 }, { 1, 6 }, { 3, 6 }, { 4, 5 } } } },
        { 'e', { { { 0, 4 }, { 4, 4 }, { 4, 3 }, { 3, 2 }, { 1, 2 }, { 0, 3 }, { 0, 5 }, { 1, 6 }, { 3.5, 6 } } } },
        { 'g',
            { { { 4, 2 }, { 4, 7 }, { 3, 8 }, { 0.5, 8 } },
                { { 4, 3 }, { 3, 2 }, { 1, 2 }, { 0, 3 }, { 0, 4.5 }, { 1, 5.5 }, { 3, 5.5 }, { 4, 4.5 } } } },
        { 'n', { { { 0, 2 }, { 0, 6 } }, { { 0, 3 }, { 1, 2 }, { 3, 2 }, { 4, 3 }, { 4, 6 } } } },
        { 'o', { { { 1, 2 }, { 3, 2 }, { 4, 3 }, { 4, 5 }, { 3, 6 }, { 1, 6 }, { 0, 5 }, { 0, 3 }, { 1, 2 } } } },
        { 'p', { { { 0, 2 }, { 0, 8 } }, { { 0, 3 }, { 1, 2 }, { 3, 2 }, { 4, 3 }, { 4, 5 }, { 3, 6 }, { 1, 6 }, { 0, 5 } } } },
        { 'w', { { { 0, 2 }, { 1, 6 }, { 2, 3.5 }, { 3, 6 }, { 4, 2 } } } },
    };
    return table;
}

const Glyph* glyphOf(char c)
{
    for (const Glyph& g : glyphTable())
        if (g.c == c)
            return &g;
    return nullptr;
}

// A word centred in a box, as large as the box allows.
void drawWord(QPainter& p, std::string_view word, const QRectF& box, const QColor& colour)
{
    const bool descends = word.find_first_of("gp") != std::string_view::npos;
    const double widthUnits = 5.0 * static_cast<double>(word.size()) - 1.0;
    const double heightUnits = descends ? 8.0 : 6.0;
    const double unit = std::min(box.width() / (widthUnits + 1.0), box.height() / (heightUnits + 1.0));
    const QPointF origin(box.center().x() - widthUnits * unit / 2, box.center().y() - heightUnits * unit / 2);
    QPen pen(colour, unit * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Glyph* g = glyphOf(word[i]);
        if (!g)
            continue;
        const QPointF at = origin + QPointF(5.0 * static_cast<double>(i) * unit, 0);
        for (const auto& stroke : g->strokes) {
            QPolygonF line;
            for (const QPointF& pt : stroke)
                line << at + pt * unit;
            p.drawPolyline(line);
        }
    }
}

// ---------------------------------------------------------------- faces

// One part of a face. Segment: a hexagon along the line (x1,y1)-(x2,y2);
// Word: text in the box (x1,y1)-(x2,y2); Bar: that box filled; Dot: a round
// dot filling that box.
struct Part {
    enum Kind { Segment, Word, Bar, Dot } kind;
    double x1, y1, x2, y2;
    const char* text = nullptr;
};

struct Face {
    int width;
    int height;
    std::vector<Part> parts;
};

// Seven segments a..g (bit 0..6) of a 100 by 180 digit cell.
constexpr double kL = 20, kR = 80, kT = 16, kM = 90, kB = 164, kGap = 3, kHalf = 8;

const Face kSevenSegment { 100, 180,
    {
        { Part::Segment, kL + kGap, kT, kR - kGap, kT },  // a
        { Part::Segment, kR, kT + kGap, kR, kM - kGap },  // b
        { Part::Segment, kR, kM + kGap, kR, kB - kGap },  // c
        { Part::Segment, kL + kGap, kB, kR - kGap, kB },  // d
        { Part::Segment, kL, kM + kGap, kL, kB - kGap },  // e
        { Part::Segment, kL, kT + kGap, kL, kM - kGap },  // f
        { Part::Segment, kL + kGap, kM, kR - kGap, kM },  // g
    } };

const Face kLetterT { 100, 180, { { Part::Word, 12, 10, 88, 170, "T" } } };
const Face kAU { 126, 140, { { Part::Word, 6, 20, 120, 120, "AU" } } };
const Face kOnOff { 278, 140, { { Part::Word, 8, 20, 118, 120, "ON" }, { Part::Word, 130, 20, 270, 120, "OFF" } } };
const Face kGroup { 64, 412,
    { { Part::Word, 6, 8, 58, 132, "A" }, { Part::Word, 6, 144, 58, 268, "B" }, { Part::Word, 6, 280, 58, 404, "C" } } };
const Face kCountDir { 80, 412,
    { { Part::Word, 2, 6, 78, 100, "Up" }, { Part::Word, 2, 108, 78, 202, "Dw" }, { Part::Word, 2, 210, 78, 304, "AM" },
        { Part::Word, 2, 312, 78, 406, "PM" } } };
// The panel places this picture a little to the left of its black area, so
// the word keeps clear of the part that is cut off.
const Face kKP { 234, 170, { { Part::Word, 62, 20, 166, 150, "K/P" } } };
const Face kRangeMode { 480, 170, { { Part::Word, 8, 28, 228, 142, "Mode" }, { Part::Word, 244, 28, 472, 142, "Range" } } };
const Face kTimerMode { 83, 388,
    { { Part::Word, 8, 6, 75, 94, "D" }, { Part::Word, 8, 102, 75, 190, "H" }, { Part::Word, 8, 198, 75, 286, "M" },
        { Part::Word, 8, 294, 75, 382, "S" } } };
// Two colon dots above the point, lined up with the digits' middle and
// base line; the decimal point alone has no colon dots at all.
const Face kDPCol { 18, 175,
    { { Part::Dot, 3, 50, 15, 62 }, { Part::Dot, 3, 112, 15, 124 }, { Part::Dot, 2, 152, 16, 166 } } };
const Face kDP { 18, 175, { { Part::Dot, 2, 152, 16, 166 } } };

Face weekFace()
{
    Face f { 1044, 140, {} };
    const double slot = 1044.0 / 7;
    for (int i = 0; i < 7; ++i)
        f.parts.push_back({ Part::Bar, i * slot + 14, 50, (i + 1) * slot - 14, 90 });
    return f;
}
const Face kWeek = weekFace();

// ---------------------------------------------------------------- pictures

struct PictureRow {
    QString name;
    const Face* face;
    unsigned lit; // bit i lights part i
};

constexpr unsigned kSegmentMasks[10] = { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F };

// Letters the seven segments can show.
constexpr std::pair<const char*, unsigned> kSegmentLetters[] = {
    { "A", 0x77 }, { "B", 0x7C }, { "C", 0x39 }, { "D", 0x5E }, { "E", 0x79 }, { "F", 0x71 }, { "H", 0x76 }, { "L", 0x38 },
    { "N", 0x54 }, { "O", 0x5C }, { "P", 0x73 }, { "R", 0x50 }, { "T", 0x78 }, { "U", 0x3E }, { "Y", 0x6E }, { "Z", 0x5B },
};

// Icon families: name prefix, face, lit mask of each value from 0.
struct IconFamily {
    const char* prefix;
    const Face* face;
    std::vector<unsigned> masks;
};

const std::vector<IconFamily>& iconFamilies()
{
    static const std::vector<IconFamily> families {
        { "IMAGE_AU_", &kAU, { 0, 1 } },
        { "IMAGE_ONOFF_", &kOnOff, { 0b10, 0b01, 0 } }, // OFF, ON, neither
        { "IMAGE_GROUP_", &kGroup, { 0, 0b001, 0b010, 0b100, 0b011 } },
        { "IMAGE_COUNTDIR_", &kCountDir, { 0, 0b0001, 0b0010, 0b0100, 0b1000 } },
        { "IMAGE_KP_", &kKP, { 0, 1 } },
        { "IMAGE_RANGEMODE_", &kRangeMode, { 0, 0b01, 0b10 } },
        { "IMAGE_TIMERMODE_", &kTimerMode, { 0, 0b0001, 0b0010, 0b0100, 0b1000, 0b0110, 0b1100 } },
        { "IMAGE_T_B_", &kLetterT, { 0, 1 } },
        { "IMAGE_DPCOL_", &kDPCol, { 0, 0b100, 0b011 } }, // dark, point, colon
        { "IMAGE_DP_", &kDP, { 0, 1 } },
    };
    return families;
}

const std::vector<PictureRow>& pictureRows()
{
    static const std::vector<PictureRow> rows = [] {
        std::vector<PictureRow> r;
        for (int d = 0; d <= 9; ++d)
            r.push_back({ QStringLiteral("IMAGE_%1").arg(d), &kSevenSegment, kSegmentMasks[d] });
        r.push_back({ QStringLiteral("IMAGE_98"), &kSevenSegment, 0x40 });
        r.push_back({ QStringLiteral("IMAGE_99"), &kSevenSegment, 0 });
        for (const auto& [letter, mask] : kSegmentLetters)
            r.push_back({ QStringLiteral("IMAGE_") + QLatin1String(letter), &kSevenSegment, mask });
        for (const IconFamily& f : iconFamilies())
            for (std::size_t v = 0; v < f.masks.size(); ++v)
                r.push_back({ QLatin1String(f.prefix) + QString::number(v), f.face, f.masks[v] });
        // Every pattern of the strip: character i lights bar i.
        for (unsigned pattern = 0; pattern < 128; ++pattern) {
            QString bits(7, QLatin1Char('0'));
            unsigned mask = 0;
            for (int i = 0; i < 7; ++i)
                if (pattern & (1u << (6 - i))) {
                    bits[i] = QLatin1Char('1');
                    mask |= 1u << i;
                }
            r.push_back({ QStringLiteral("IMAGE_WEEK_") + bits, &kWeek, mask });
        }
        return r;
    }();
    return rows;
}

QPolygonF hexagon(const QPointF& a, const QPointF& b, double half)
{
    const QLineF line(a, b);
    const QPointF u = (b - a) / line.length();
    const QPointF n(-u.y(), u.x());
    return QPolygonF { a, a + (u + n) * half, b + (n - u) * half, b, b - (u + n) * half, a + (u - n) * half };
}

QPixmap drawPicture(const Face& face, unsigned lit)
{
    QImage image(face.width, face.height, QImage::Format_RGB32);
    image.fill(kLcdBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < face.parts.size(); ++i) {
        const Part& part = face.parts[i];
        const QColor colour = (lit >> i) & 1 ? kLcdLit : kLcdUnlit;
        const QRectF box(QPointF(part.x1, part.y1), QPointF(part.x2, part.y2));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        switch (part.kind) {
        case Part::Segment:
            p.drawPolygon(hexagon(QPointF(part.x1, part.y1), QPointF(part.x2, part.y2), kHalf));
            break;
        case Part::Word:
            drawWord(p, part.text, box, colour);
            break;
        case Part::Bar:
            p.drawRect(box);
            break;
        case Part::Dot:
            p.drawEllipse(box);
            break;
        }
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

void fRegisterLcdPictures()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const PictureRow& row : pictureRows()) {
        const Face* face = row.face;
        const unsigned lit = row.lit;
        platform::registerPicture(row.name, [face, lit] { return drawPicture(*face, lit); });
    }
}

const std::vector<LcdPictureInfo>& fLcdPictureList()
{
    static const std::vector<LcdPictureInfo> list = [] {
        std::vector<LcdPictureInfo> l;
        for (const PictureRow& row : pictureRows())
            l.push_back({ row.name, QSize(row.face->width, row.face->height) });
        return l;
    }();
    return list;
}

} // namespace varn
