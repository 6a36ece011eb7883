#pragma once
// The names of the third series' output diagrams: a folder under the
// program folder and a file name built from option bytes. Pure functions
// of the settings, so that the window, the tests and whoever draws the
// pictures agree on every name.
#include "device/settings_j8.h"

#include <QString>
#include <QStringList>

namespace varn {

enum class DiagramJ8 {
    TimerA,         // timer on channel A (Image_Output_A)
    CounterB,       // 1-stage counter on channel B (Image_Output_B)
    TachoB,         // tachometer on channel B (Image_Output_B)
    DualTimer,      // 2-stage timer (Image_Output_A)
    DualTacho,      // tachometer with two set values, both outputs (Image_Output_A)
    CounterPair,    // counter pair with total or batch counter (Image_Output_A)
    SingleCounterA, // counter A of two 1-stage counters (Image_Output_A)
    PairCounterB,   // counter B of two 1-stage counters (Image_Output_B)
};

// The diagram's path relative to the program folder, folders separated by
// "/": "Picture/630/Output_ST/image_Ind_Timer_Out_3_0.jpg". Output codes
// 10..13 appear as lower-case hexadecimal digits.
QString fDiagramName_J8(DiagramJ8 diagram, const SettingsJ8& s);

// Every name a diagram of the window can show once a function configuration
// is in force, each once, sorted: every option the lists offer, the batch
// counter's output codes 4, 10, 12 and 13 only.
QStringList fAllDiagramNames_J8();

} // namespace varn
