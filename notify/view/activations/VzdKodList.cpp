/*
 * Builds the two lists of activation codes on one base, which sets the user right, the sort and
 * the activation command. A derived list passes its template and report ids to the base
 * constructor, adds in AcceptRecord the lookups its columns read, and in DefineColumns puts its
 * own columns between the code columns and the audit columns. The state of the command and its
 * execution go through the same CanActivate test, so both follow one rule. The callback given to
 * the activation opens the list of activations.
 */
#include "notify/view/activations/VzdKodList.h"

#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsOpa.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyCommandIds.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace {

constexpr CZyrColumnDecl kCodeColumns[] = {
    {.column = "IdeVzdKod", .captionId = kCapIdeVzdKod, .width = 70},
    {.column = "NazVzdKod", .captionId = kCapNazVzdKod, .width = 300},
    {.column = "TextZpravy", .captionId = kCapTextZpravy, .width = 300},
};

constexpr CZyrColumnDecl kNotificationColumns[] = {
    {.column = "IdeSkupiny", .captionId = kCapIdeSkupiny, .width = 100},
    {.column = "NazSkupiny", .captionId = kCapNazSkupiny, .width = 200},
    {.column = "JeHlavniMobil", .captionId = kCapJeHlavniMobil, .align = kColumnCentre, .width = 90},
    {.column = "JeEmail", .captionId = kCapJeEmail, .align = kColumnCentre, .width = 90},
};

// The Org and Zpr columns depend on the lookups that CVzdKodResList::AcceptRecord prepares; a
// column from a further source needs its lookup added there too.
constexpr CZyrColumnDecl kSolutionColumns[] = {
    {.column = "NazAnPrj", .captionId = kCapOpatreni, .width = 350},
    {.column = "IdeAnPrj", .captionId = kCapIdeOpatreniVzd, .width = 120},
    {.column = "DatZacRes", .captionId = kCapZacatekReseni, .width = 130},
    {.column = "varNazKodReseni", .captionId = kCapNazKodReseniTyp, .width = 100, .computed = true},
    {.column = "Org.NazOrg", .captionId = kCapNazOrgZprCol, .width = 100},
    {.column = "Zpr.NazZpr", .captionId = kCapNazZprCol, .width = 100},
};

constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "VzdKod.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "VzdKod.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

void Use(CZyrRecordset& lookup)
{
    lookup.Initialize();
    lookup.SetUsed();
}

} // namespace

CVzdKodList::CVzdKodList(int nDetailTemplateId, int nNewTemplateId, int nReportTemplateId)
{
    SetDetailTemplateId(nDetailTemplateId);
    SetNewTemplateId(nNewTemplateId);
    SetReportTemplateId(nReportTemplateId);
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CVzdKodList::AcceptRecord(CRsVzdKod& codes)
{
    codes.Initialize();
    codes.SetSort(QStringLiteral("IdeVzdKod"));
    return true;
}

bool CVzdKodList::CanActivate() const
{
    // The key must be positive and must also count as set, because the sign test alone does not
    // rule out an unset value. A current row with a selection count of 0 or 1 passes; two selected
    // rows fail.
    const long key = GetCurrentKey();
    return GetSelectedCount() <= 1 && key > 0 && ZyrIsSetKey(key);
}

void CVzdKodList::Activate()
{
    // The command may arrive without OnUpdateCommand having been asked first, so the condition is
    // tested again.
    if (!CanActivate())
        return;
    // The callback captures this list, so the list must still exist when the callback runs. It
    // puts the current node back to the own node before opening the next list, and skips that step
    // when there are no parameters.
    m_activation.Activate(GetCurrentKey(), this, [this] {
        if (CQelParam* param = QelGetParam())
            param->SetCurNode(param->GetOwnNode());
        OpenDocument(kTplVzdAktList, nullptr);
    });
}

bool CVzdKodList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdActivate) {
        Activate();
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CVzdKodList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdActivate) {
        cmdUI.Enable(CanActivate());
        return true;
    }
    return CEntityList::OnUpdateCommand(cmdUI);
}

CVzdKodVyrList::CVzdKodVyrList() : CVzdKodList(kTplVzdKodVyrForm, kTplVzdKodVyrFormAdd, kRptVzdKodVyrReport) {}

bool CVzdKodVyrList::AcceptRecord(CRsVzdKod& codes)
{
    // The base initializes the code recordset first; the group lookup is prepared on top of that.
    if (!CVzdKodList::AcceptRecord(codes))
        return false;
    Use(*codes.m_pSkupiny);
    return true;
}

void CVzdKodVyrList::DefineColumns()
{
    CVzdKodList::DefineColumns();
    AddColumns(kCodeColumns);
    AddColumns(kNotificationColumns);
    AddColumns(kAuditColumns);
}

CVzdKodResList::CVzdKodResList() : CVzdKodList(kTplVzdKodResForm, kTplVzdKodResFormAdd, kRptVzdKodResReport) {}

bool CVzdKodResList::AcceptRecord(CRsVzdKod& codes)
{
    if (!CVzdKodList::AcceptRecord(codes))
        return false;
    // The organisation is reached through the processor and the processor through the measure, and
    // each level needs its own call to Use.
    CRsOpaKp& measure = *codes.m_pAnPrj;
    Use(measure);
    Use(*measure.m_pZpr);
    Use(*measure.m_pZpr->m_pOrg);
    return true;
}

void CVzdKodResList::DefineColumns()
{
    CVzdKodList::DefineColumns();
    AddColumns(kCodeColumns);
    AddColumns(kSolutionColumns);
    AddColumns(kAuditColumns);
    // The kind of event the computed column names.
    AddKeyColumn(QStringLiteral("VzdKod.KodReseni"));
}
