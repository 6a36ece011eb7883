#include "device/diagram_names_j8.h"

#include <algorithm>

namespace varn {

namespace {

// Lower-case hexadecimal without padding: 10 gives "a", 13 gives "d" and 4 gives "4".
QString hex(std::uint8_t code) { return QString::number(code, 16); }

QString path(const char* folder, const QString& file)
{
    return QStringLiteral("630/%1/%2").arg(QLatin1String(folder), file);
}

// The group comes first and the output code second, in hexadecimal. Group 2 with output 12 gives
// "630/Output_SC/image_Ind_Counter_Out_2_c_0".
QString counterName(int group, std::uint8_t output)
{
    return path("Output_SC", QStringLiteral("image_Ind_Counter_Out_%1_%2_0").arg(group).arg(hex(output)));
}

} // namespace

QString fDiagramName_J8(DiagramJ8 diagram, const SettingsJ8& s)
{
    switch (diagram) {
    case DiagramJ8::TimerA:
        return path("Output_ST", QStringLiteral("image_Ind_Timer_Out_%1_0").arg(s.nOutputModeA_J8));
    // Channel B's counter and the pair's counter B both go through counterName with the group of
    // their own input mode, so equal input and output bytes give equal names.
    case DiagramJ8::CounterB: return counterName(fInputGroup_J8(s.nCountInputModeB_J8), s.nOutputModeB_J8);
    case DiagramJ8::TachoB:
        return path("Output_SF", QStringLiteral("image_Ind_Freq_Out_%1_0").arg(s.nOutputModeB_F_J8));
    case DiagramJ8::DualTimer:
        return path("Output_DT",
            QStringLiteral("image_Dual_Timer_Out_%1_%2_0").arg(s.nOutputMode_T_Dual_0_J8).arg(s.nOutputMode_T_Dual_1_J8));
    case DiagramJ8::DualTacho:
        return path("Output_DF",
            QStringLiteral("image_Dual_Freq_Out_%1_%2_0").arg(s.nOutputModeA_Dual_F_J8).arg(s.nOutputModeB_Dual_F_J8));
    // Only counter B's output code goes through hex; the other three bytes are passed to arg
    // directly.
    case DiagramJ8::CounterPair:
        // Counter B's input mode itself (0..7), not its group.
        return path("Output_DC",
            QStringLiteral("image_Dual_Counter_Out_%1_%2_%3_%4_0")
                .arg(s.nDualCounterType_J8)
                .arg(s.nOutputMode_C_Dual_0_J8)
                .arg(s.nCountInputMode_C_Dual_1_J8)
                .arg(hex(s.nOutputMode_C_Dual_1_J8)));
    case DiagramJ8::SingleCounterA:
        // Counter A counts on its individual up input (group 1); self-holding
        // is drawn as N-1 (code 0), one-shot as K-1 (code 4).
        return counterName(1, s.nOutputMode_C_Dual_0_J8 != 0 ? 4 : 0);
    case DiagramJ8::PairCounterB:
        return counterName(fInputGroup_J8(s.nCountInputMode_C_Dual_1_J8), s.nOutputMode_C_Dual_1_J8);
    }
    return {};
}

QStringList fAllDiagramNames_J8()
{
    QStringList names;
    // One settings object serves every loop. Each call reads only the fields set just before it,
    // so values left over from earlier loops do not change a name.
    SettingsJ8 s;
    for (std::uint8_t out = 0; out < 8; ++out) {
        s.nOutputModeA_J8 = out;
        names << fDiagramName_J8(DiagramJ8::TimerA, s);
    }
    // The 1-stage counter of channel B; the counters of the pair use the
    // same pictures.
    for (std::uint8_t input = 0; input < 8; ++input)
        for (std::uint8_t out = 0; out < 14; ++out) {
            // Eight input modes times fourteen output codes make 112 calls, and there are fewer
            // names when several input modes share a group.
            s.nCountInputModeB_J8 = input;
            s.nOutputModeB_J8 = out;
            names << fDiagramName_J8(DiagramJ8::CounterB, s);
        }
    // Each of these options has two values, so a and b run over 0 and 1. The variable a also
    // drives the single counter A, whose two values give output codes 0 and 4.
    for (std::uint8_t a = 0; a < 2; ++a) {
        s.nOutputModeB_F_J8 = a;
        names << fDiagramName_J8(DiagramJ8::TachoB, s);
        for (std::uint8_t b = 0; b < 2; ++b) {
            s.nOutputMode_T_Dual_0_J8 = a;
            s.nOutputMode_T_Dual_1_J8 = b;
            names << fDiagramName_J8(DiagramJ8::DualTimer, s);
            s.nOutputModeA_Dual_F_J8 = a;
            s.nOutputModeB_Dual_F_J8 = b;
            names << fDiagramName_J8(DiagramJ8::DualTacho, s);
        }
        s.nOutputMode_C_Dual_0_J8 = a;
        names << fDiagramName_J8(DiagramJ8::SingleCounterA, s);
    }
    // The counter pair with a total counter (all fourteen outputs of counter
    // B) and with a batch counter (its four).
    for (std::uint8_t type = 0; type < 2; ++type)
        for (std::uint8_t a = 0; a < 2; ++a)
            for (std::uint8_t input = 0; input < 8; ++input)
                for (std::uint8_t out = 0; out < 14; ++out) {
                    // For the batch type, only output codes listed in kBatchOutputCodes go on. The
                    // total type keeps all fourteen, which makes 224 pair calls for type 0.
                    if (type == 1 && std::find(kBatchOutputCodes.begin(), kBatchOutputCodes.end(), out) == kBatchOutputCodes.end())
                        continue;
                    s.nDualCounterType_J8 = type;
                    s.nOutputMode_C_Dual_0_J8 = a;
                    s.nCountInputMode_C_Dual_1_J8 = input;
                    s.nOutputMode_C_Dual_1_J8 = out;
                    names << fDiagramName_J8(DiagramJ8::CounterPair, s);
                    s.nDualCounterType_J8 = 2;
                    // These names repeat the CounterB names for the same input and output bytes,
                    // and removeDuplicates below drops the copies.
                    names << fDiagramName_J8(DiagramJ8::PairCounterB, s);
                }
    // Sorting gives the promised order, and removeDuplicates keeps one copy of each name wherever
    // it stood.
    names.sort();
    names.removeDuplicates();
    return names;
}

} // namespace varn
