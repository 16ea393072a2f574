#include "query/view/QueryModule.h"
#include "registers/codes/view/CodeListsRegister.h"

namespace {

// The code lists whose tables and lists the sheet's own pages work on, before the database opens.
[[maybe_unused]] const bool kModulesRegistered = (QelRegisterCodeListsRegister(), QelRegisterQueryModule(), true);

} // namespace
