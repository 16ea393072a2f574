#include "registers/RegistersTables.h"

// The tables of the modules whose rows these tests write, registered before any test opens its
// database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterRegistersTables(), true);
