/*
 * Lists activations with columns joined from the code, the event, the measure and the measure's
 * processor and organisation. AcceptRecord prepares these recordsets and the sort, while
 * DefineColumns names what is read from them, so a column from a further table needs a change in
 * both. The periodic command keeps the list up to date without the user's doing, and a record
 * opens in kTplVzdAktForm.
 */
#include "notify/view/activations/VzdAktList.h"

#include "framework/data/ZyrUser.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

namespace {

// A column marked .computed has no database column behind it; its text is made from codes that
// DefineColumns adds separately. The other columns are read from the joined tables, so their
// prefixes must match recordsets that AcceptRecord marks as used.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "VzdAkt.IdeVzdAkt", .captionId = kCapIdeVzdAkt, .width = 70},
    {.column = "varNazKodVzdKod", .captionId = kCapNazKodVzdKod, .width = 80, .computed = true},
    {.column = "varNazStavVzdAkt", .captionId = kCapNazStavVzdAkt, .width = 100, .computed = true},
    {.column = "VzdAkt.JeMistni", .captionId = kCapJeMistni, .align = kColumnCentre, .width = 70},
    {.column = "VzdAkt.DatAkt", .captionId = kCapDatAktVzd, .width = 130},
    {.column = "VzdAkt.DatPotvrzPri", .captionId = kCapDatPotvrzPri, .width = 130},
    {.column = "VzdAkt.DatPotvrzOde", .captionId = kCapDatPotvrzOde, .width = 130},
    {.column = "VzdAkt.w_datins", .captionId = kCapVlozeno, .width = 130},
    {.column = "VzdKod.IdeVzdKod", .captionId = kCapIdeVzdKod, .width = 70},
    {.column = "VzdKod.NazVzdKod", .captionId = kCapNazVzdKod, .width = 300},
    {.column = "VzdAkt.w_osoins", .captionId = kCapAktivoval, .width = 200},
    {.column = "VzdAkt.KodMobSpoje", .captionId = kCapKodMobSpojeVzd, .width = 100},
    {.column = "VzdAkt.TextZpravy", .captionId = kCapTextZpravy, .width = 300},
    {.column = "NazAnPrj", .captionId = kCapNazUdalostiVzd, .width = 350},
    {.column = "IdeAnPrj", .captionId = kCapIdeUdalostiVzd, .width = 120},
    {.column = "VzdAkt.DatZacRes", .captionId = kCapZacatekReseni, .width = 130},
    {.column = "varNazKodReseni", .captionId = kCapNazKodReseniTyp, .width = 100, .computed = true},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .width = 100},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .width = 100},
    {.column = "VzdAkt.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "VzdAkt.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

CVzdAktList::CVzdAktList()
{
    SetDetailTemplateId(kTplVzdAktForm);
    SetReportTemplateId(kRptVzdAktReport);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CVzdAktList::AcceptRecord(CRsVzdAkt& activations)
{
    activations.Initialize();
    activations.SetSort(QStringLiteral("IdeVzdAkt DESC"));
    // The recordsets form a chain: event, measure, processor, organisation. Each is reached
    // through the one before it, and the measure is bound to a reference because the last two both
    // start from it.
    CRsAnPrj& measure = *activations.m_pUdal->m_pAnPrj;
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{activations.m_pVzdKod.get(), activations.m_pUdal.get(), &measure,
                                               measure.m_pRes.get(), measure.m_pRes->m_pOrg.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    return true;
}

void CVzdAktList::DefineColumns()
{
    CEntityList::DefineColumns();
    // The visible columns come after those of the base class. The three codes added below are
    // absent from kColumns; without them the computed texts would have no values to be made from.
    AddColumns(kColumns);
    // Read for the computed texts.
    for (const char* column : {"AnPrj.KodReseni", "VzdKod.KodVzdKod", "VzdAkt.StavVzdAkt"})
        AddKeyColumn(QString::fromLatin1(column));
}

bool CVzdAktList::OnCommand(int nId, qintptr argument)
{
    // The periodic command is used up here and does not reach the base class. It reloads on a
    // newer change only.
    if (nId == kCmdPeriodic) {
        ReloadOnNewerChange();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}
