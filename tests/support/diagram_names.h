#pragma once
// The output-diagram names each settings window can put on screen, written
// out from the naming rules independently of the program's own diagram
// tables, so that the two can be checked against each other.
#include <QStringList>

namespace testsupport {

// Timer set of the timer/counter window: "610/image_<function>_<code>_<flag>_0".
QStringList timerDiagramNames();
// Counter set of the timer/counter window: "620/image_<group>_<input>_<OUTPUT>_1".
QStringList counterDiagramNames();
// The third-series window: "630/Output_ST/...", "630/Output_SC/...",
// "630/Output_SF/...", "630/Output_DT/...", "630/Output_DF/...",
// "630/Output_DC/...", from every configuration, option list entry and
// counter-pair sub-type the window offers (the counter pair of two 1-stage
// counters only as it is set up, with counter B's output at its first
// entry, before the single-counter diagrams take its place).
QStringList thirdSeriesDiagramNames();

} // namespace testsupport
