// The panels' picture controls as one table: each row gives a control's
// name, place, the record field it shows and its picture family. Drawing,
// clearing and painting all walk that table.
#include "monitor/lcd_panel.h"

#include "monitor/lcd_pictures.h"
#include "platform/pictures.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace varn {

namespace {

enum class Field { AU, OnOff, Group, CountDir, KP, RangeMode, TimerMode, CharA, CharB, DPColA, DPColB, DPA, DPB, TB, CharSpB, Week };

struct ControlRow {
    const char* name; // panel A's name without its index
    int index;        // element of an array field; -1 for a single control
    Field field;
    const char* prefix; // picture family
    const char* dark;   // the control's dark picture
    QRect place;        // twips
};

constexpr int kUpperTop = 840;
constexpr int kLowerTop = 2280;

// In the drawing order of LcdControl.
const std::array<ControlRow, kLcdControlCount>& controlTable()
{
    static const std::array<ControlRow, kLcdControlCount> rows { {
        { "image_str_AU", -1, Field::AU, "image_au_", "image_au_0", { 60, 240, 555, 390 } },
        { "image_str_OnOff", -1, Field::OnOff, "image_onoff_", "image_onoff_2", { 660, 270, 915, 360 } },
        { "image_Group", -1, Field::Group, "image_group_", "image_group_0", { 60, 720, 315, 1425 } },
        { "image_CountDir", -1, Field::CountDir, "image_countdir_", "image_countdir_0", { 420, 750, 345, 1335 } },
        { "image_str_KP", -1, Field::KP, "image_kp_", "image_kp_0", { -180, 2310, 750, 405 } },
        { "image_str_RangeMode", -1, Field::RangeMode, "image_rangemode_", "image_rangemode_0", { 660, 2310, 1830, 420 } },
        { "image_TimerMode", -1, Field::TimerMode, "image_timermode_", "image_timermode_0", { 4860, 750, 255, 1305 } },
        { "image_DPCol_A", 0, Field::DPColA, "image_dpcol_", "image_dpcol_0", { 2040, kUpperTop, 105, 1050 } },
        { "image_DPCol_B", 0, Field::DPColB, "image_dpcol_", "image_dpcol_0", { 3600, kLowerTop, 60, 465 } },
        { "image_DP_A", 0, Field::DPA, "image_dp_", "image_dp_0", { 2730, kUpperTop, 105, 1050 } },
        { "image_DP_B", 0, Field::DPB, "image_dp_", "image_dp_0", { 3900, kLowerTop, 60, 465 } },
        { "image_char_A", 0, Field::CharA, "image_", "image_99", { 840, kUpperTop, 600, 1050 } },
        { "image_char_B", 0, Field::CharB, "image_", "image_99", { 3120, kLowerTop, 240, 465 } },
        { "image_DPCol_A", 1, Field::DPColA, "image_dpcol_", "image_dpcol_0", { 3420, kUpperTop, 105, 1050 } },
        { "image_DPCol_B", 1, Field::DPColB, "image_dpcol_", "image_dpcol_0", { 4200, kLowerTop, 60, 465 } },
        { "image_DP_A", 1, Field::DPA, "image_dp_", "image_dp_0", { 4080, kUpperTop, 105, 1050 } },
        { "image_DP_B", 1, Field::DPB, "image_dp_", "image_dp_0", { 4500, kLowerTop, 60, 465 } },
        { "image_char_A", 1, Field::CharA, "image_", "image_99", { 1440, kUpperTop, 600, 1050 } },
        { "image_char_B", 1, Field::CharB, "image_", "image_99", { 3360, kLowerTop, 240, 465 } },
        { "image_char_A", 2, Field::CharA, "image_", "image_99", { 2130, kUpperTop, 600, 1050 } },
        { "image_char_B", 2, Field::CharB, "image_", "image_99", { 3660, kLowerTop, 240, 465 } },
        { "image_char_A", 3, Field::CharA, "image_", "image_99", { 2820, kUpperTop, 600, 1050 } },
        { "image_char_B", 3, Field::CharB, "image_", "image_99", { 3960, kLowerTop, 240, 465 } },
        { "image_char_A", 4, Field::CharA, "image_", "image_99", { 3510, kUpperTop, 600, 1050 } },
        { "image_char_B", 4, Field::CharB, "image_", "image_99", { 4260, kLowerTop, 240, 465 } },
        { "image_char_A", 5, Field::CharA, "image_", "image_99", { 4170, kUpperTop, 600, 1050 } },
        { "image_char_B", 5, Field::CharB, "image_", "image_99", { 4560, kLowerTop, 240, 465 } },
        { "image_T_B", -1, Field::TB, "image_t_b_", "image_t_b_0", { 2880, kLowerTop, 240, 465 } },
        { "image_char_sp_B", -1, Field::CharSpB, "image_", "image_99", { 2640, kLowerTop, 240, 465 } },
        { "image_week", -1, Field::Week, "image_week_", "image_week_0000000", { 1650, 300, 3480, 315 } },
    } };
    return rows;
}

const ControlRow& row(LcdControl c) { return controlTable()[static_cast<std::size_t>(c)]; }

// The field's value, from which its picture name is made.
LcdFieldValue fieldValue(const LcdRecord& r, Field field, int index)
{
    const auto number = [](int n) { return LcdFieldValue { n, {}, false }; };
    const auto text = [](const QString& t) { return LcdFieldValue { 0, t, true }; };
    const auto at = [index](const auto& array) { return static_cast<int>(array[static_cast<std::size_t>(index)]); };
    switch (field) {
    case Field::AU:
        return number(r.nAU);
    case Field::OnOff:
        return number(r.nOnOff);
    case Field::Group:
        return number(r.nGroup);
    case Field::CountDir:
        return number(r.nCountDir);
    case Field::KP:
        return number(r.nKP);
    case Field::RangeMode:
        return number(r.nRangeMode);
    case Field::TimerMode:
        return number(r.nTimerMode);
    case Field::CharA:
        return number(at(r.nCharA));
    case Field::CharB:
        return number(at(r.nCharB));
    case Field::DPColA:
        return number(at(r.nDPColA));
    case Field::DPColB:
        return number(at(r.nDPColB));
    case Field::DPA:
        return number(at(r.nDPA));
    case Field::DPB:
        return number(at(r.nDPB));
    case Field::TB:
        return text(r.sTB);
    case Field::CharSpB:
        return text(r.sCharSpB);
    case Field::Week:
        return text(r.sWeek);
    }
    return {};
}

QString pictureName(const ControlRow& c, const LcdFieldValue& v)
{
    return QLatin1String(c.prefix) + (v.isText ? v.text : QString::number(v.number));
}

// Gives every control its picture and notes which ones changed; tells the
// window only when any did.
template <typename PictureOf>
void show(LcdPanelPictures& panel, PictureOf pictureOf)
{
    bool any = false;
    for (int c = 0; c < kLcdControlCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        QString name = pictureOf(static_cast<LcdControl>(c));
        panel.changed[i] = name != panel.names[i];
        if (panel.changed[i]) {
            panel.names[i] = std::move(name);
            any = true;
        }
    }
    if (any && panel.onChange)
        panel.onChange();
}

// A control whose field holds the value it was drawn from keeps its
// picture without a name being made or looked up: most of a display stays
// as it was from one poll to the next.
void draw(LcdPanelPictures& panel, const LcdRecord& r)
{
    std::array<LcdFieldValue, kLcdControlCount> values;
    for (int c = 0; c < kLcdControlCount; ++c) {
        const ControlRow& control = row(static_cast<LcdControl>(c));
        values[static_cast<std::size_t>(c)] = fieldValue(r, control.field, control.index);
    }
    const bool known = panel.drawnFromValid;
    show(panel, [&](LcdControl c) {
        const auto i = static_cast<std::size_t>(c);
        if (known && values[i] == panel.drawnFrom[i])
            return panel.names[i];
        const QString name = pictureName(row(c), values[i]);
        return platform::hasPicture(name) ? name : fLcdDarkPictureName(c);
    });
    panel.drawnFrom = std::move(values);
    panel.drawnFromValid = true;
}

void clear(LcdPanelPictures& panel)
{
    show(panel, [](LcdControl control) { return fLcdDarkPictureName(control); });
    panel.drawnFromValid = false;
}

std::array<LcdPanelPictures, 2>& panels()
{
    static std::array<LcdPanelPictures, 2> p = [] {
        std::array<LcdPanelPictures, 2> init;
        clear(init[0]);
        clear(init[1]);
        return init;
    }();
    return p;
}

// A picture stretched to a control's size, kept so that repainting a panel
// costs no rescaling. Neighbouring controls overlap a little, so the
// picture's black is made transparent (each pixel as opaque as it is
// bright): over the black area it paints exactly as drawn, and it never
// hides a neighbour's parts.
QPixmap stretched(const QString& name, const QSize& size)
{
    const QString key = QStringLiteral("lcd:%1:%2x%3").arg(name.toUpper()).arg(size.width()).arg(size.height());
    QPixmap pm;
    if (QPixmapCache::find(key, &pm))
        return pm;
    const QPixmap source = platform::LoadResPicture(name);
    if (source.isNull())
        return {};
    QImage image = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int alpha = std::max({ qRed(c), qGreen(c), qBlue(c) });
            line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
        }
    }
    pm = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pm);
    return pm;
}

// The last two pictures each control was painted with (one a panel), so
// that a repaint finds them without making a cache key.
QPixmap stretchedFor(int control, const QString& name, const QSize& size)
{
    struct Kept {
        QString name;
        QSize size;
        QPixmap pixmap;
    };
    static std::array<std::array<Kept, 2>, kLcdControlCount> kept;
    auto& recent = kept[static_cast<std::size_t>(control)];
    for (Kept& k : recent)
        if (k.size == size && k.name == name)
            return k.pixmap;
    std::swap(recent[0], recent[1]);
    recent[0] = { name, size, stretched(name, size) };
    return recent[0].pixmap;
}

} // namespace

QString fLcdControlName(int panel, LcdControl control)
{
    const ControlRow& r = row(control);
    QString name = QLatin1String(r.name);
    if (r.index >= 0)
        name += QStringLiteral("(%1)").arg(r.index);
    return panel == 1 ? QStringLiteral("T_") + name : name;
}

QRect fLcdControlPlace(LcdControl control) { return row(control).place; }

QString fLcdPictureName(const LcdRecord& r, LcdControl control)
{
    const ControlRow& c = row(control);
    return pictureName(c, fieldValue(r, c.field, c.index));
}

QString fLcdDarkPictureName(LcdControl control) { return QLatin1String(row(control).dark); }

LcdPanelPictures& LcdPanel(int panel) { return panels()[panel == 1 ? 1 : 0]; }

void fDrawLcd()
{
    fRegisterLcdPictures();
    draw(panels()[0], LcdShownA);
    draw(panels()[1], LcdShownB);
}

void ClearLcdPanel(int panel)
{
    if (panel != 0 && panel != 1)
        return;
    clear(panels()[static_cast<std::size_t>(panel)]);
}

QRect fLcdControlPixels(LcdControl control, const QRectF& area)
{
    const double sx = area.width() / kLcdAreaWidthTwips;
    const double sy = area.height() / kLcdAreaHeightTwips;
    const QRect place = fLcdControlPlace(control);
    const QRectF target(area.left() + place.left() * sx, area.top() + place.top() * sy, place.width() * sx,
        place.height() * sy);
    return target.toAlignedRect();
}

void fPaintLcdPanel(QPainter& p, const LcdPanelPictures& panel, const QRectF& area, const QRect& dirty)
{
    fRegisterLcdPictures();
    p.save();
    QRectF part = area;
    if (!dirty.isNull())
        part = part.intersected(QRectF(dirty));
    p.setClipRect(part);
    p.fillRect(part, kLcdBackground);
    for (int c = 0; c < kLcdControlCount; ++c) {
        // Pictures overlap their neighbours a little; each is drawn where it
        // reaches into the part, over the black, as in a whole painting.
        const QRect pixels = fLcdControlPixels(static_cast<LcdControl>(c), area);
        if (!dirty.isNull() && !pixels.intersects(dirty))
            continue;
        const QPixmap pm = stretchedFor(c, panel.names[static_cast<std::size_t>(c)], pixels.size());
        if (pm.isNull())
            continue;
        // Only the piece inside the part is drawn: a picture blended whole
        // and clipped costs every line of it, and Qt spreads a tall one
        // over helper threads.
        const QRect piece = dirty.isNull() ? pixels : pixels.intersected(dirty);
        p.drawPixmap(piece.topLeft(), pm, piece.translated(-pixels.topLeft()));
    }
    p.restore();
}

} // namespace varn
