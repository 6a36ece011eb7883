/*
 * Maps instrument types 1..4 to fixed display names at table position type minus one; any other
 * type gives an empty string.
 */
#include "base/type_names.h"

namespace varn {

QString fMacTypeName(int instrumentType)
{
    static const char* const kTypeNames[4] = {
        "QD - Pro630C  /  830C  /  930C",
        "QD-Pro610 / 810 / 910",
        "QD-Pro620 / 820 / 920",
        "VARN - 3",
    };
    if (instrumentType < 1 || instrumentType > 4)
        return {};
    return QString::fromLatin1(kTypeNames[instrumentType - 1]);
}

} // namespace varn
