#include "query/view/QueryModule.h"

#include "codelists/view/CodeListsRegister.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrMenuRegistry.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "product/entity/QelSearchEntry.h"
#include "query/view/pages/WizQOpen.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "query/view/QueryCaptions.inc"
};

// The search menu's entries of the code lists whose search pages the query keeps.
constexpr SZyrMenuEntry kMenuEntries[] = {
    {kPlaceSearchPremises, 40},
    {kPlaceSearchPremises, 50, kQryObce, u"Obce"},
    {kPlaceSearchCatalogues, 10, kQryDzObr, u"&Obrázky"},
    {kPlaceSearchCatalogues, 50},
    {kPlaceSearchCatalogues, 60, kQryDzMJ, u"Mě&rné jednotky"},
};

} // namespace

void QelRegisterQueryModule()
{
    const CZyrRegistrant registrant(QStringLiteral("query"));
    if (registrant.IsRepeated())
        return;
    ZyrRegisterMenuEntries(kMenuEntries);
    QelRegisterCodeListsRegister();
    ZyrAddStringTable(kCaptions);
    QelRegisterSearchEntry(CWizQOpen::GetQueryCodes(), QelRunQuerySearch);
}
