// The third-series window as the transfers read it.
#include "transfer/encoder_inputs.h"

namespace varn {

EncoderInput_J8 fEncoderInput_J8() { return {}; }

} // namespace varn
