#include "registers/view/RegistersModule.h"

// The module whose rows these tests write, registered before any test opens its database.
[[maybe_unused]] const bool kModuleRegistered = (QelRegisterRegistersModule(), true);
