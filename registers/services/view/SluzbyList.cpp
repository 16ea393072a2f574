#include "registers/services/view/SluzbyList.h"

#include "app/core/QelCaptionIds.h"
#include "app/core/RsTypy.h"
#include "app/entity/QelEntityCaptionIds.h"
#include "framework/ui/ZyrListViewCol.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsSkp.h"
#include "registers/services/view/ServicesTemplateIds.h"

namespace {

constexpr int kQrySluzby = 1357;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapTyp, .align = kColumnLeft, .width = 200},
    {.column = "NazSluzby", .captionId = 4562, .align = kColumnLeft, .width = 250},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .align = kColumnLeft, .width = 50},
    {.column = "IdeCzCpa", .captionId = 5023, .align = kColumnLeft, .width = 100},
    {.column = "NazCzCpa", .captionId = 5024, .align = kColumnLeft, .width = 300},
    {.column = "IdeNd", .captionId = 4179, .align = kColumnLeft, .width = 100},
    {.column = "NazNd", .captionId = 4505, .align = kColumnLeft, .width = 300},
    {.column = "KodSkp", .captionId = 4780, .align = kColumnLeft, .width = 100},
    {.column = "UzivKod", .captionId = 4842, .align = kColumnLeft, .width = 80},
    {.column = "Sluzby.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Sluzby.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The description: only in the full column set.
constexpr CZyrColumnDecl kFullColumns[] = {
    {.column = "nDocPopSluzby",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

} // namespace

CSluzbyList::CSluzbyList()
{
    SetNewTemplateId(kTplSluzbyFormAdd);
    SetDetailTemplateId(kTplSluzbyForm);
    SetSearchTemplateId(kQrySluzby);
    SetReportTemplateId(kRptSluzbyReport);
}

bool CSluzbyList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CEntityList::AcceptRecordset(pSet))
        return false;
    auto& services = static_cast<CRsSluzby&>(*pSet);
    services.Initialize();
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{services.m_pTypy.get(), services.m_pMJ.get(), services.m_pSkp.get(),
                                               services.m_pNd.get(), services.m_pCzCpa.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    return true;
}

void CSluzbyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kFullColumns);
}
