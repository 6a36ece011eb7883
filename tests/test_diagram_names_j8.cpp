// The names of the third series' output diagrams: a pure function of the
// settings, and the list of every name the window can show.
#include "device/diagram_names_j8.h"
#include "platform/pictures.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>

using namespace varn;

namespace {

struct NameCase {
    const char* what;
    DiagramJ8 diagram;
    // A captureless lambda converts to this pointer, so each row's setter can only edit the
    // settings it is given and cannot capture anything from the test.
    void (*set)(SettingsJ8&);
    const char* name;
};

} // namespace

// Each row starts from a default SettingsJ8, so any field the setter leaves alone keeps its
// default. For example, the empty setter of the "A self-holding" row still yields "Out_1_0_0".
TEST(DiagramNamesJ8, EachDiagramIsNamedFromItsBytesInItsFolder)
{
    const NameCase cases[] = {
        { "timer A, output 3", DiagramJ8::TimerA, [](SettingsJ8& s) { s.nOutputModeA_J8 = 3; },
            "630/Output_ST/image_Ind_Timer_Out_3_0" },
        { "timer A, output 7", DiagramJ8::TimerA, [](SettingsJ8& s) { s.nOutputModeA_J8 = 7; },
            "630/Output_ST/image_Ind_Timer_Out_7_0" },
        { "counter B, increment, P-2", DiagramJ8::CounterB,
            [](SettingsJ8& s) {
                // Input mode 6 falls into group 1 (see InputModesFallIntoFourGroups) and output 11
                // is written as hex "b", which gives "Out_1_b_0".
                s.nCountInputModeB_J8 = 6;
                s.nOutputModeB_J8 = 11;
            },
            "630/Output_SC/image_Ind_Counter_Out_1_b_0" },
        { "counter B, quadrature down, N-1", DiagramJ8::CounterB,
            [](SettingsJ8& s) {
                // Mode 5 is group 3 and output 0 is written "0", giving "Out_3_0_0".
                s.nCountInputModeB_J8 = 5;
                s.nOutputModeB_J8 = 0;
            },
            "630/Output_SC/image_Ind_Counter_Out_3_0_0" },
        { "counter B, decrement, Q-2", DiagramJ8::CounterB,
            [](SettingsJ8& s) {
                // Mode 7 is group 4 and output 13 is written "d", giving "Out_4_d_0".
                s.nCountInputModeB_J8 = 7;
                s.nOutputModeB_J8 = 13;
            },
            "630/Output_SC/image_Ind_Counter_Out_4_d_0" },
        { "tachometer B, OFF", DiagramJ8::TachoB, [](SettingsJ8& s) { s.nOutputModeB_F_J8 = 1; },
            "630/Output_SF/image_Ind_Freq_Out_1_0" },
        { "2-stage timer, one-shot then self-holding", DiagramJ8::DualTimer,
            [](SettingsJ8& s) {
                // The two stage codes appear in stage order, 1 then 0, before the trailing "_0".
                s.nOutputMode_T_Dual_0_J8 = 1;
                s.nOutputMode_T_Dual_1_J8 = 0;
            },
            "630/Output_DT/image_Dual_Timer_Out_1_0_0" },
        { "two-set-value tachometer, OFF and ON", DiagramJ8::DualTacho,
            [](SettingsJ8& s) {
                s.nOutputModeA_Dual_F_J8 = 1;
                s.nOutputModeB_Dual_F_J8 = 0;
            },
            "630/Output_DF/image_Dual_Freq_Out_1_0_0" },
        { "batch counter, A one-shot, B decrement, K-2", DiagramJ8::CounterPair,
            [](SettingsJ8& s) {
                // The name takes the type (1), A's output (1), B's raw input mode (7, not its
                // group 4) and B's output 10 as "a".
                s.nDualCounterType_J8 = 1;
                s.nOutputMode_C_Dual_0_J8 = 1;
                s.nCountInputMode_C_Dual_1_J8 = 7;
                s.nOutputMode_C_Dual_1_J8 = 10;
            },
            "630/Output_DC/image_Dual_Counter_Out_1_1_7_a_0" },
        { "total counter, A self-holding, B command up, Q-2", DiagramJ8::CounterPair,
            [](SettingsJ8& s) {
                // A's output and B's input mode stay at their defaults, so they read 0; output 13
                // reads "d".
                s.nDualCounterType_J8 = 0;
                s.nOutputMode_C_Dual_1_J8 = 13;
            },
            "630/Output_DC/image_Dual_Counter_Out_0_0_0_d_0" },
        // The pair's counter B takes its input mode itself, not its group.
        { "total counter, B quadrature down", DiagramJ8::CounterPair,
            [](SettingsJ8& s) {
                s.nCountInputMode_C_Dual_1_J8 = 5;
                s.nOutputMode_C_Dual_1_J8 = 3;
            },
            "630/Output_DC/image_Dual_Counter_Out_0_0_5_3_0" },
        { "two 1-stage counters, A one-shot", DiagramJ8::SingleCounterA,
            [](SettingsJ8& s) { s.nOutputMode_C_Dual_0_J8 = 1; },
            "630/Output_SC/image_Ind_Counter_Out_1_4_0" },
        { "two 1-stage counters, A self-holding", DiagramJ8::SingleCounterA, [](SettingsJ8&) {},
            "630/Output_SC/image_Ind_Counter_Out_1_0_0" },
        { "two 1-stage counters, B individual down, R-2", DiagramJ8::PairCounterB,
            [](SettingsJ8& s) {
                // Counter B of a type-2 pair uses the single-counter folder Output_SC. Mode 4 is
                // group 4 and output 9 is "9".
                s.nDualCounterType_J8 = 2;
                s.nCountInputMode_C_Dual_1_J8 = 4;
                s.nOutputMode_C_Dual_1_J8 = 9;
            },
            "630/Output_SC/image_Ind_Counter_Out_4_9_0" },
    };
    // Each row gets fresh settings, so one row's edits never leak into the next; `what` names the
    // failing row.
    for (const auto& c : cases) {
        SettingsJ8 s;
        c.set(s);
        EXPECT_EQ(fDiagramName_J8(c.diagram, s), QString::fromLatin1(c.name)) << c.what;
    }
}

TEST(DiagramNamesJ8, InputModesFallIntoFourGroups)
{
    // Modes 0 and 2 map to group 0, modes 1 and 6 to group 1, modes 3 and 5 to group 3, and modes
    // 4 and 7 to group 4. No mode maps to group 2.
    const int groups[8] = { 0, 1, 0, 3, 4, 3, 1, 4 };
    for (int mode = 0; mode < 8; ++mode)
        EXPECT_EQ(fInputGroup_J8(mode), groups[mode]) << mode;
}

// Whoever draws the pictures draws exactly these.
TEST(DiagramNamesJ8, EveryNameTheWindowCanShowIsListedOnce)
{
    const QStringList names = fAllDiagramNames_J8();
    // The count is printed so the number of pictures to draw can be read from the test output.
    std::printf("[ DIAGRAMS ] %lld third-series diagram names can be shown\n", static_cast<long long>(names.size()));
    // A duplicate would collapse in the set and make its size smaller than the list's.
    QSet<QString> unique(names.begin(), names.end());
    EXPECT_EQ(unique.size(), names.size());

    // Timer A 8, counters (channel B and the pair's single counters) 4
    // groups x 14 outputs, tachometer B 2, 2-stage timer 4, two-set-value
    // tachometer 4, counter pair with a total counter 2 x 8 x 14 and with a
    // batch counter 2 x 8 x 4.
    EXPECT_EQ(names.size(), 8 + 56 + 2 + 4 + 4 + 224 + 64);
    // The folder is the second "/"-separated section; for example, "630/Output_SC/…" counts under
    // "Output_SC".
    QMap<QString, int> perFolder;
    for (const QString& n : names)
        ++perFolder[n.section(QLatin1Char('/'), 1, 1)];
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_ST")), 8);
    // 56 is 4 input groups times 14 output codes.
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_SC")), 56);
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_SF")), 2);
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_DT")), 4);
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_DF")), 4);
    // 288 is the total-counter 224 plus the batch-counter 64.
    EXPECT_EQ(perFolder.value(QStringLiteral("Output_DC")), 288);

    // The batch counter appears with its four output codes only.
    EXPECT_TRUE(names.contains(QStringLiteral("630/Output_DC/image_Dual_Counter_Out_1_0_0_c_0")));
    // Output code 3 is outside the batch counter's four codes, so this name must be absent even
    // though code "c" is present.
    EXPECT_FALSE(names.contains(QStringLiteral("630/Output_DC/image_Dual_Counter_Out_1_0_0_3_0")));
    // Counter output codes are written in lower-case hexadecimal.
    EXPECT_TRUE(names.contains(QStringLiteral("630/Output_SC/image_Ind_Counter_Out_3_d_0")));
    // Group 2 must never appear, because no input mode maps to it.
    EXPECT_FALSE(names.contains(QStringLiteral("630/Output_SC/image_Ind_Counter_Out_2_0_0")));
}

// Every name the window can ask for is a picture the program draws.
TEST(DiagramNamesJ8, EveryNameTheWindowCanShowIsDrawn)
{
    // A name with no drawn picture loads as a null picture and fails here, printed by name.
    for (const QString& name : fAllDiagramNames_J8())
        EXPECT_FALSE(platform::LoadResPicture(name).isNull()) << name.toStdString();
}
