#include "support/diagram_names.h"

#include <QString>

namespace testsupport {

namespace {
QString hexLower(int v) { return QString::number(v, 16); }
QString hexUpper(int v) { return QString::number(v, 16).toUpper(); }
} // namespace

QStringList timerDiagramNames()
{
    QStringList n;
    // The timer: ten output modes; repeat cycles 1 and 2 also with an output time.
    for (int mode = 0; mode <= 9; ++mode)
        n << QStringLiteral("610/image_0_%1_0_0").arg(mode);
    for (int mode : { 4, 5 })
        n << QStringLiteral("610/image_0_%1_1_0").arg(mode);
    // The twin timer's start modes and the 2-stage timer's output modes.
    for (int function : { 1, 2 })
        for (int code : { 0, 1 })
            n << QStringLiteral("610/image_%1_%2_0_0").arg(function).arg(code);
    return n;
}

QStringList counterDiagramNames()
{
    QStringList n;
    // 1-stage, 2-stage and batch counters (group 0): Up and Down with codes
    // 0..7, the Up/Down modes with 0..11.
    for (int input : { 0, 1 })
        for (int code = 0; code <= 7; ++code)
            n << QStringLiteral("620/image_0_%1_%2_1").arg(input).arg(hexUpper(code));
    for (int code = 0; code <= 11; ++code)
        n << QStringLiteral("620/image_0_2_%1_1").arg(hexUpper(code));
    // Total counter and batch counter on channel B, the dual counter.
    for (int group : { 1, 2, 3 })
        n << QStringLiteral("620/image_%1_0_0_1").arg(group);
    // Tachometer: HI_LO, AREA, HI_HI, LO_LO.
    for (int code = 0; code <= 3; ++code)
        n << QStringLiteral("620/image_4_0_%1_1").arg(code);
    return n;
}

QStringList thirdSeriesDiagramNames()
{
    QStringList n;
    // Timer A: output modes 0..7.
    for (int mode = 0; mode <= 7; ++mode)
        n << QStringLiteral("630/Output_ST/image_Ind_Timer_Out_%1_0").arg(mode);
    // Counter B, and counter B of two 1-stage counters (the same names; the
    // single counter A's two names are among them): input groups 0, 1, 3, 4
    // with output codes 0..13.
    for (int group : { 0, 1, 3, 4 })
        for (int code = 0; code <= 13; ++code)
            n << QStringLiteral("630/Output_SC/image_Ind_Counter_Out_%1_%2_0").arg(group).arg(hexLower(code));
    // Tachometer B: ON or OFF.
    for (int out = 0; out <= 1; ++out)
        n << QStringLiteral("630/Output_SF/image_Ind_Freq_Out_%1_0").arg(out);
    // 2-stage timer and two-set-value tachometer: two outputs of two kinds each.
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 1; ++b) {
            n << QStringLiteral("630/Output_DT/image_Dual_Timer_Out_%1_%2_0").arg(a).arg(b);
            n << QStringLiteral("630/Output_DF/image_Dual_Freq_Out_%1_%2_0").arg(a).arg(b);
        }
    // The counter pair: sub-type, counter A's output (self-holding or
    // one-shot), counter B's input mode 0..7 and output code. With the
    // total counter all 14 codes, with the batch counter K-1, K-2, Q-1 and
    // Q-2 (4, 10, 12, 13), with two 1-stage counters the first entry.
    const struct {
        int type;
        QList<int> codes;
    } pairs[] = {
        { 0, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 } },
        { 1, { 4, 10, 12, 13 } },
        { 2, { 0 } },
    };
    for (const auto& p : pairs)
        for (int a = 0; a <= 1; ++a)
            for (int input = 0; input <= 7; ++input)
                for (int code : p.codes)
                    n << QStringLiteral("630/Output_DC/image_Dual_Counter_Out_%1_%2_%3_%4_0")
                             .arg(p.type)
                             .arg(a)
                             .arg(input)
                             .arg(hexLower(code));
    return n;
}

} // namespace testsupport
