#include "maps/engine/MapEngineTables.h"

// The map-object tables whose rows these tests write, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterMapEngineTables(), true);
