#include "query/view/QueryModule.h"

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
    ZyrAddStringTable(kCaptions);
    QelRegisterSearchEntry(CWizQOpen::GetQueryCodes(), QelRunQuerySearch);
}
