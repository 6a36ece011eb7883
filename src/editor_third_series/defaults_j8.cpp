// The defaults of the third-series window, run once by its loading: every
// list at entry 0 with its byte 0, every digit row at its default value and
// layout. Each pane sets its lists first (their handlers lay out and enable
// the dependent rows and load the diagrams), then its rows and its bytes;
// a function of two panels takes channel A's before channel B's.
//
// The defaults pass every value check: set values 999999 (timer A 9999.99
// seconds), output times 9999.99, startup times 0000.00, prescales 1.000.
#include "editor_third_series/frmModeSetting_J8.h"

namespace varn {

void frmModeSetting_J8::SetDefaults_ChannelB_J8()
{
    picSC_B->setDefaults();
    picSF_B->setDefaults();
}

void frmModeSetting_J8::SetDefaults_DualTimer_J8()
{
    picDT_A->setDefaults();
    picDT_B->setDefaults();
    // The 2-stage timer is the paired function until a configuration is
    // chosen.
    nDualFunc_J8 = 0;
}

void frmModeSetting_J8::SetDefaults_DualCounter_J8()
{
    picDC_A->setDefaults();
    picDC_B->setDefaults();
}

void frmModeSetting_J8::SetDefaults_DualTacho_J8()
{
    picDF_A->setDefaults();
    picDF_B->setDefaults();
}

} // namespace varn
