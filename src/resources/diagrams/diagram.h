#pragma once
// The output diagrams of the settings windows, drawn by the program itself.
//
// A diagram is a few signal rows against one time axis running from 0 to
// kTimeEnd: logic rows (an input or an output, low or high), count rows (a
// counter's value as a staircase) and analogue rows (a measured speed), with
// marked levels (SV, SV1, ...) on the value rows and marked times (T, t, ...)
// over the logic rows. The windows ask for a diagram by the name they build
// from their settings; the name is looked up in the tables of
// diagram_tables.cpp, which turn a mode into rows, and one routine draws
// any diagram.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varn::diagrams {

constexpr double kTimeEnd = 100;

enum class TraceKind { Logic, Count, Analog };

// A marked level of a count or analogue row.
struct Level {
    double value = 0;
    QString label;
};

struct Trace {
    QString label;
    TraceKind kind = TraceKind::Logic;
    // Logic and count rows: steps, each value holding from its time until
    // the next point's time (the last until the end). Analogue rows: the
    // corners of a line.
    std::vector<QPointF> points;
    std::vector<Level> levels;
};

// A marked time: an arrow from t0 to t1 across a logic row, with its label.
struct Span {
    int row = 0;
    double t0 = 0;
    double t1 = 0;
    QString label;
};

struct Diagram {
    QStringList title; // the first line in bold
    std::vector<Trace> rows;
    std::vector<Span> spans;
};

// Where the parts of a diagram lie on a picture of a given size.
struct DiagramLayout {
    QRectF plot;               // the time axis runs along its width
    std::vector<QRectF> rows;  // one band per row
    std::vector<double> high;  // logic rows: y of the high level
    std::vector<double> low;   // logic rows: y of the low level
    double x(double t) const { return plot.left() + plot.width() * t / kTimeEnd; }
};

DiagramLayout layoutDiagram(const Diagram& d, QSize size);
// Black on white, the one drawing routine of every diagram.
QImage drawDiagram(const Diagram& d, QSize size);

// The diagram a window's name stands for ("610/image_0_4_1_0",
// "630/Output_DC/image_Dual_Counter_Out_0_1_7_a_0"), or nothing when no
// setting of the program leads to that name. Texts come in the current
// language.
std::optional<Diagram> buildDiagram(const QString& name);
// The size the diagram is drawn at: that of the window's picture area.
QSize diagramSize(const QString& name);

// The row of a diagram with that label, -1 when there is none.
int rowOf(const Diagram& d, const QString& label);

} // namespace varn::diagrams
