#include "registers/codes/CodeListsTables.h"

// The tables these tests write, registered before any test opens its database.
[[maybe_unused]] const bool kTablesRegistered = (QelRegisterCodeListsTables(), true);
