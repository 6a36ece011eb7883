// The one routine that draws every output diagram.
#include "resources/diagrams/diagram.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace varn::diagrams {

namespace {

constexpr double kLabelColumn = 62;
constexpr double kRightMargin = 28;
constexpr double kAxisHeight = 14;
constexpr int kTitlePixels = 13;
constexpr int kTextPixels = 11;
constexpr int kLabelPixels = 10;

const QColor kInk(0, 0, 0);
const QColor kGuide(150, 150, 150);
const QColor kLevelLine(110, 110, 110);

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Logic rows take one unit of the plot's height and count and analogue rows two, so a value row is
// twice as tall; layoutDiagram divides the plot height by the sum of these weights.
double weight(const Trace& t) { return t.kind == TraceKind::Logic ? 1.0 : 2.0; }

// Follows the same spacing as the heading loop in drawDiagram: 4 pixels above, each line its pixel
// size plus 4, then 2 more. A two-line title gives 4 + 17 + 15 + 2 = 38.
double titleHeight(const Diagram& d)
{
    double h = 4;
    for (int i = 0; i < d.title.size(); ++i)
        h += (i == 0 ? kTitlePixels : kTextPixels) + 4;
    return h + 2;
}

// The lowest and highest value a count or analogue row must show.
std::pair<double, double> valueRange(const Trace& t)
{
    // The range starts from the first point or level, not from 0..1; a row with neither keeps
    // 0..1. Levels count too, so a marked SV above every point still fits on the row.
    double lo = 0;
    double hi = 1;
    bool first = true;
    auto take = [&](double v) {
        if (first) {
            lo = hi = v;
            first = false;
        }
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const QPointF& p : t.points)
        take(p.y());
    for (const Level& l : t.levels)
        take(l.value);
    // A flat row gets a range of 1, so valueY never divides by zero; a constant 3 maps to 3..4.
    if (hi - lo < 1e-9)
        hi = lo + 1;
    return { lo, hi };
}

// Maps lo to 5 pixels above the band's bottom and hi to 7 below its top. The range is worked out
// again from the whole trace on each call.
double valueY(const QRectF& band, const Trace& t, double v)
{
    const auto [lo, hi] = valueRange(t);
    const double top = band.top() + 7;
    const double bottom = band.bottom() - 5;
    return bottom - (v - lo) / (hi - lo) * (bottom - top);
}

// Lines of one pixel look sharpest on the middle of a pixel.
double snap(double v) { return std::floor(v) + 0.5; }

// dx of 1 points the tip right and -1 points it left; the head is 5 pixels long and 6 high. It
// leaves the pen off and the brush inked, so callers set both again before drawing lines or paths.
void drawArrowHead(QPainter& p, QPointF tip, double dx)
{
    QPolygonF head;
    head << tip << QPointF(tip.x() - dx * 5, tip.y() - 3) << QPointF(tip.x() - dx * 5, tip.y() + 3);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
}

} // namespace

int rowOf(const Diagram& d, const QString& label)
{
    for (std::size_t i = 0; i < d.rows.size(); ++i)
        if (d.rows[i].label == label)
            return static_cast<int>(i);
    return -1;
}

DiagramLayout layoutDiagram(const Diagram& d, QSize size)
{
    DiagramLayout l;
    // With 405 x 310 and a two-line title, the plot starts at (62, 38) and is 315 wide and 258
    // high before rows are fitted.
    const double top = titleHeight(d);
    l.plot = QRectF(kLabelColumn, top, size.width() - kLabelColumn - kRightMargin,
        size.height() - top - kAxisHeight);
    double total = 0;
    for (const Trace& t : d.rows)
        total += weight(t);
    // Few rows would be stretched out of shape: they keep a readable
    // height and sit in the middle of the space left.
    constexpr double kMaxUnit = 58;
    // Three logic rows in that plot give a unit of min(258 / 3, 58) = 58, so the plot shrinks to
    // 174 high and moves down by floor((258 - 174) / 2) = 42. With no rows the unit is 0.
    const double unit = total > 0 ? std::min(l.plot.height() / total, kMaxUnit) : 0;
    l.plot.translate(0, std::floor((l.plot.height() - unit * total) / 2));
    l.plot.setHeight(unit * total);
    double y = l.plot.top();
    for (const Trace& t : d.rows) {
        const QRectF band(l.plot.left(), y, l.plot.width(), unit * weight(t));
        l.rows.push_back(band);
        // The high and low levels sit at 28% and 86% of the band and are snapped, so flat logic
        // lines fall on whole pixels.
        l.high.push_back(snap(band.top() + band.height() * 0.28));
        l.low.push_back(snap(band.top() + band.height() * 0.86));
        y += band.height();
    }
    return l;
}

QImage drawDiagram(const Diagram& d, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const DiagramLayout l = layoutDiagram(d, size);

    // Heading: the function and the mode as the lists name them.
    double ty = 4;
    for (int i = 0; i < d.title.size(); ++i) {
        const int px = i == 0 ? kTitlePixels : kTextPixels;
        p.setFont(font(px, i == 0));
        p.setPen(kInk);
        p.drawText(QRectF(8, ty, size.width() - 16, px + 4), Qt::AlignLeft | Qt::AlignVCenter, d.title[i]);
        ty += px + 4;
    }

    // Guides of the marked times, under everything else.
    p.setPen(QPen(kGuide, 1, Qt::DotLine));
    for (const Span& s : d.spans) {
        // Spans naming a row that does not exist are skipped here and again when the arrows are
        // drawn.
        if (s.row < 0 || s.row >= static_cast<int>(d.rows.size()))
            continue;
        for (double t : { s.t0, s.t1 }) {
            const double x = snap(l.x(t));
            p.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.low[static_cast<std::size_t>(s.row)]));
        }
    }

    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        const Trace& t = d.rows[i];
        const QRectF& band = l.rows[i];

        p.setFont(font(kLabelPixels, true));
        p.setPen(kInk);
        // A logic row's name sits between its two levels; a value row's name sits at the band's
        // centre.
        const double mid = t.kind == TraceKind::Logic ? (l.high[i] + l.low[i]) / 2 : band.center().y();
        p.drawText(QRectF(2, mid - 8, kLabelColumn - 8, 16), Qt::AlignRight | Qt::AlignVCenter, t.label);

        auto y = [&](double v) {
            // On a logic row any value above 0.5 counts as high.
            return t.kind == TraceKind::Logic ? (v > 0.5 ? l.high[i] : l.low[i]) : valueY(band, t, v);
        };

        // Marked levels: a dashed line with its name in the right margin.
        p.setFont(font(kLabelPixels - 1));
        for (const Level& lv : t.levels) {
            const double ly = snap(y(lv.value));
            p.setPen(QPen(kLevelLine, 1, Qt::DashLine));
            p.drawLine(QPointF(l.plot.left(), ly), QPointF(l.plot.right(), ly));
            p.setPen(kInk);
            p.drawText(QRectF(l.plot.right() + 3, ly - 7, kRightMargin - 3, 14), Qt::AlignLeft | Qt::AlignVCenter,
                lv.label);
        }

        // A row without points still shows its name and marked levels.
        if (t.points.empty())
            continue;
        QPainterPath path;
        if (t.kind == TraceKind::Analog) {
            path.moveTo(l.x(t.points.front().x()), y(t.points.front().y()));
            for (const QPointF& pt : t.points)
                path.lineTo(l.x(pt.x()), y(pt.y()));
        } else {
            // Steps start at time 0 at the first point's level. Each point adds a horizontal run
            // to its time and then a vertical jump to its value, and the last level runs on to
            // kTimeEnd. Times outside 0..kTimeEnd are clamped to the edges.
            double level = y(t.points.front().y());
            path.moveTo(snap(l.x(0)), level);
            for (const QPointF& pt : t.points) {
                const double x = snap(l.x(std::clamp(pt.x(), 0.0, kTimeEnd)));
                path.lineTo(x, level);
                level = y(pt.y());
                path.lineTo(x, level);
            }
            path.lineTo(l.x(kTimeEnd), level);
        }
        // The brush left set by drawArrowHead would otherwise fill the path.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(path);
    }

    // Marked times: a double arrow half-way between the levels of the row,
    // named on a white patch.
    p.setFont(font(kLabelPixels));
    const QFontMetricsF fm(p.font());
    for (const Span& s : d.spans) {
        if (s.row < 0 || s.row >= static_cast<int>(d.rows.size()))
            continue;
        const auto r = static_cast<std::size_t>(s.row);
        const double ay = snap((l.high[r] + l.low[r]) / 2);
        const double x0 = l.x(s.t0);
        const double x1 = l.x(s.t1);
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(x0 + 2, ay), QPointF(x1 - 2, ay));
        drawArrowHead(p, QPointF(x0 + 1, ay), -1);
        drawArrowHead(p, QPointF(x1 - 1, ay), 1);
        const double w = fm.horizontalAdvance(s.label) + 4;
        const double h = fm.height();
        QRectF box((x0 + x1 - w) / 2, ay - h / 2, w, h);
        // Example: a 20-pixel label needs 32 pixels of arrow. Anything shorter puts the box just
        // past the right arrow head.
        if (w + 12 > x1 - x0)
            box.moveLeft(x1 + 2); // too narrow: the name goes beside the arrow
        // The white patch hides the arrow line and any trace under the label.
        p.fillRect(box, Qt::white);
        p.setPen(kInk);
        p.drawText(box, Qt::AlignCenter, s.label);
    }

    // The time axis.
    const double ax = snap(l.plot.bottom() + 5);
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(l.plot.left(), ax), QPointF(l.plot.right() + 8, ax));
    drawArrowHead(p, QPointF(l.plot.right() + 12, ax), 1);
    return img;
}

} // namespace varn::diagrams
