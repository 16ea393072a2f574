#include "query/view/QueryModule.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/entity/QelSearchEntry.h"
#include "query/view/pages/WizQOpen.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "query/view/QueryCaptions.inc"
};

} // namespace

void QelRegisterQueryModule()
{
    const CZyrRegistrant registrant(QStringLiteral("query"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsRegister();
    ZyrAddStringTable(kCaptions);
    QelRegisterSearchEntry(CWizQOpen::GetQueryCodes(), QelRunQuerySearch);
}
