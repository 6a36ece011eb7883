// The third-series window as the transfers read it.
#include "transfer/encoder_inputs.h"

namespace varn {

EncoderInput_J8 fEncoderInput_J8() { return {}; }

std::int16_t fValueCheck_J8(ValueCheck_J8) { return 0; }

} // namespace varn
