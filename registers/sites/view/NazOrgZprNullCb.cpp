#include "registers/sites/view/NazOrgZprNullCb.h"

#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"

namespace {

// The processors belong to the register above this one: their list comes by its class name, none
// when that register is not there.
std::unique_ptr<CZyrRecordset> ProcessorList()
{
    return ZyrCreateRecordsetOfClass(QStringLiteral("CRsZpr"), nullptr);
}

} // namespace

namespace QelComboSpecs {
// The list is the processors' own, which names the organisation "Org" whatever alias a form gives it.
constexpr C NazOrgZprNull{.column = "NazOrg",
                          .captionId = kCapNazOrgZpr,
                          .listColumn = "NazOrg",
                          .listTable = "Org",
                          .flags = C::kExact | C::kEmpty | C::kRefillOnSelect,
                          .listSet = ProcessorList};
} // namespace QelComboSpecs
