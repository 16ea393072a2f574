#include "measures/view/MeasuresModule.h"
#include "registers/view/RegistersModule.h"
#include "risk/view/RiskModule.h"

// The modules whose rows these tests write, registered in building order before any test opens
// its database.
[[maybe_unused]] const bool kModulesRegistered =
    (QelRegisterRegistersModule(), QelRegisterRiskModule(), QelRegisterMeasuresModule(), true);
