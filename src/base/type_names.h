#pragma once
#include <QString>

namespace varn {

// The name of instrument type 1..4 as the machine-type dialog and status
// panel 1 show it; "" for any other type. The same in every language.
QString fMacTypeName(int instrumentType);

} // namespace varn
