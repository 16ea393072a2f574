#include "framework/data/ZyrRecordsetClass.h"
#include "maps/engine/MapEngineTables.h"
#include "maps/engine/tests/TestPlace.h"
#include "product/core/QelTableRegistry.h"

// The map-object tables and a register that refers to them, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered =
    (QelRegisterMapEngineTables(), QelRegisterTable(ZyrRecordsetClassOf<CRsTestMisto>()), true);
