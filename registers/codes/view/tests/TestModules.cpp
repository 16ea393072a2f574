#include "registers/codes/view/CodeListsRegister.h"

// The registers whose tables these tests fill, registered before any test opens its database.
[[maybe_unused]] const bool kModulesRegistered = (QelRegisterCodeListsRegister(), true);
