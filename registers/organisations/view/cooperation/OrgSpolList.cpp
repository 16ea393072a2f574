/*
 * Lists cooperations with the name, number and seat of the cooperating organisation, narrowed to
 * the context organisation if there is one. The list works both beside an embedded form and alone,
 * and HasFormInFrame decides whether a new record goes to the base class or to a window of its
 * own. BeforeOpenDocument sets the organisation in the shared param, from which the opened window
 * is to learn whose cooperations it shows.
 */
#include "registers/organisations/view/cooperation/OrgSpolList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "Org.IdeOrg", .captionId = kCapIdeOrg, .width = 100},
    {.column = "Org.NazOrg", .captionId = kCapNazOrg, .width = 300},
    {.column = "Org.Ico", .captionId = kCapIco, .width = 100},
    {.column = "Misto", .captionId = kCapMistoOrg, .width = 200},
    {.column = "PSC", .captionId = kCapPsc, .width = 50},
    {.column = "OrgSouc.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "OrgSouc.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

} // namespace

COrgSpolList::COrgSpolList()
{
    SetReportTemplateId(kRptOrgSpolReport);
}

void COrgSpolList::OnInitialUpdate()
{
    if (!HasFormInFrame())
        SetNewTemplateId(kTplOrgSpolForm);
    CEntityList::OnInitialUpdate();
}

void COrgSpolList::AddNewRecord()
{
    if (HasFormInFrame()) {
        CEntityList::AddNewRecord();
        return;
    }
    // The request takes over the list's own settings first; m_bStartNew is set after that, so that
    // the window opens on a new record.
    CZyrParamCreate request;
    FillRequest(request);
    request.m_bStartNew = true;
    OpenDocument(kTplOrgSpolForm, &request);
}

void COrgSpolList::BeforeOpenDocument()
{
    // The base step runs first, so the organisation set below is the one that stands in the param.
    CEntityList::BeforeOpenDocument();
    if (GetContext().CurOrg > 0)
        return;
    // The window opened belongs to the chosen row's organisation, or to none: the param may still name another.
    long organisation = 0;
    // The chosen row is read again by its key, without lookups, because only its m_nOrgVys is
    // wanted. With no current row, a failed open or a row that is gone, the organisation stays 0.
    if (const long key = GetCurrentKey(); key > 0 && m_pSet) {
        CRsOrgSouc row(m_pSet->GetDatabase());
        row.InitializeWithoutLookups();
        row.SetKeyFilter(key);
        if (row.Open() && !row.IsEOF())
            organisation = row.m_nOrgVys;
    }
    // A key that counts as unset is passed on as 0, which the form understands as no organisation
    // given.
    QelGetParam()->SetCurOrg(ZyrIsSetKey(organisation) ? organisation : 0);
}

bool COrgSpolList::AcceptRecord(CRsOrgSouc& cooperations)
{
    cooperations.Initialize();
    // The transport type and the address hang on the organisation's own recordset, so that one is
    // marked and initialised before its lookups are touched.
    CRsOrg& organisation = *cooperations.m_pOrg;
    organisation.SetUsed();
    organisation.Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{organisation.m_pTypyDopravy.get(), organisation.m_pAdresy.get()}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    // The filter goes by the owning side: key 12 keeps the rows whose nOrgVys is 12, whoever
    // cooperates with it. Without a context organisation no term is added here.
    if (const long key = GetContext().CurOrg; key > 0)
        cooperations.AddFilter(
            SqlKeyTerm(cooperations.GetSourceName() + QStringLiteral(".nOrgVys"), QLatin1StringView("="), key));
    return true;
}

void COrgSpolList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
