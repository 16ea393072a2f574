/*
 * Lists contact entries in two settings: in its own frame, narrowed to the context organisation,
 * and embedded in a form, over the recordset that form passes in. AcceptRecord prepares the query
 * and its filter, DefineColumns the columns, and OpenDocument hands the organisation on to the
 * form being opened.
 */
#include "registers/organisations/view/contacts/SpojeList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

// The last two columns carry the table name so that they mean the contact's own change stamp, not
// that of a joined row.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "JeHlavni", .captionId = kCapJeHlavni, .align = kColumnCentre, .width = 50},
    {.column = "NazTypu", .captionId = kCapNazTypuSpoje, .align = kColumnLeft, .width = 80},
    {.column = "KodSpoje", .captionId = kCapKodSpoje, .align = kColumnLeft, .width = 300},
    {.column = "PopisSpoje", .captionId = kCapPopisSpoje, .align = kColumnLeft, .width = 300},
    {.column = "PorCisSpoje", .captionId = kCapPor, .align = kColumnCentre, .width = 50},
    {.column = "JeAdresyTrv", .captionId = kCapJeAdresyTrv, .align = kColumnCentre, .width = 70},
    {.column = "JeAdresyPrech", .captionId = kCapJeAdresyPrech, .align = kColumnCentre, .width = 70},
    {.column = "JeKrizovy", .captionId = kCapJeKrizovy, .align = kColumnCentre, .width = 70},
    {.column = "JeEvak", .captionId = kCapJeEvak, .align = kColumnCentre, .width = 70},
    {.column = "JeZkpn", .captionId = kCapJeZkpn, .align = kColumnCentre, .width = 70},
    {.column = "Spoje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Spoje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

CSpojeList::CSpojeList()
{
    SetNewTemplateId(kTplSpojeOrgFormAdd);
}

// Sets no template for new entries, unlike the default constructor.
CSpojeList::CSpojeList(CZyrRecordset* pSet) : CEntityList(pSet) {}

// With organisation 7 in the context a list in its own frame gets the condition nOrg = 7; with 0,
// or when embedded, no condition is added here.
bool CSpojeList::AcceptRecord(CRsSpoje& contacts)
{
    contacts.Initialize();
    // The NazTypu column comes from this joined type row.
    contacts.m_pTypySpoje->SetUsed();
    // Embedded in a form, the list shows the rows of the form's record, whatever the context.
    if (const long organisation = GetContext().CurOrg; organisation > 0 && !IsEmbedded())
        contacts.AddFilter(
            SqlKeyTerm(contacts.GetSourceName() + QStringLiteral(".nOrg"), QLatin1StringView("="), organisation));
    return true;
}

// The organisation is written to the parameter for whichever template is opened, and before the
// base call, which does the opening. Without a parameter the step is skipped.
void CSpojeList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // A new contact belongs to the organisation whose contacts are listed.
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(GetContext().CurOrg);
    CEntityList::OpenDocument(nTemplateId, pParam);
}

// The base columns come first and these follow; a derived list that wants columns in front has to
// add its own before calling this method, as CSpojeAllList does.
void CSpojeList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}
