/*
 * Shows contracts in a grid and opens the stored PDF of the current one. The constructor ties the
 * list to its templates, AcceptRecord switches on the joined tables and narrows the rows to the
 * organisation or unit in the context, and DefineColumns names the fields to show. Many columns
 * read from those joins, so a join and its columns have to change together. The PDF command gets
 * its enabled state in OnUpdateCommand and runs through OnCommand into ShowPdf, which reads the
 * contract again by key instead of relying on the grid row.
 */
#include "registers/contracts/view/SmlouvyList.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"

namespace {

constexpr int kQrySmlouvy = 1369;

// A prefix before the dot picks the joined table: Org and OrgPrij keep the two sides'
// organisations apart, and w_datupd is qualified because it is shown from both Soub and Smlouvy.
// Entries marked computed carry a var name in place of a table field.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeSmlouvy", .captionId = kCapIdeSmlouvy, .align = kColumnLeft, .width = 130},
    {.column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true},
    {.column = "NazSmlouvy", .captionId = kCapNazSmlouvy, .align = kColumnLeft, .width = 350},
    {.column = "PredmetSmlouvy", .captionId = kCapPredmetSmlouvy, .align = kColumnLeft, .width = 250},
    {.column = "NazTypu", .captionId = kCapTypSmlouvy, .align = kColumnLeft, .width = 150},
    {.column = "varNazSmluvniUrovne",
     .captionId = kCapSmluvniUroven,
     .align = kColumnLeft,
     .width = 100,
     .computed = true},
    {.column = "Org.NazOrg", .captionId = kCapOrgPosk, .align = kColumnLeft, .width = 150},
    {.column = "OrgStrukt.NazOrgStrukt", .captionId = kCapOrgStruktPosk, .align = kColumnLeft, .width = 150},
    {.column = "OrgPrij.NazOrg", .captionId = kCapOrgPrij, .align = kColumnLeft, .width = 150},
    {.column = "OrgStruktPrij.NazOrgStrukt", .captionId = kCapOrgStruktPrij, .align = kColumnLeft, .width = 150},
    {.column = "DatUzavreni", .captionId = kCapDatUzavreni, .align = kColumnLeft, .width = 80},
    {.column = "DatUkonceni", .captionId = kCapDatUkonceni, .align = kColumnLeft, .width = 80},
    {.column = "MistoUzavreni", .captionId = kCapMistoUzavreni, .align = kColumnLeft, .width = 150},
    {.column = "Osoby.Prijmeni", .captionId = kCapOsobyPosk, .align = kColumnLeft, .width = 120},
    {.column = "OsobyPrij.Prijmeni", .captionId = kCapOsobyPrij, .align = kColumnLeft, .width = 120},
    {.column = "AnotaceSmlouvy", .captionId = kCapAnotaceSmlouvy, .align = kColumnLeft, .width = 250},
    {.column = "LinkSmlouvy", .captionId = kCapLink, .align = kColumnLeft, .width = 400},
    {.column = "Soub.w_datupd", .captionId = kCapDatVlozPdf, .align = kColumnLeft, .width = 120},
    {.column = "Smlouvy.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Smlouvy.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The contract's text: only in the full column set.
constexpr CZyrColumnDecl kFullColumns[] = {
    {.column = "nDocPopSmlouvy",
     .captionId = kCapDocPopSmlouvy,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

} // namespace

CSmlouvyList::CSmlouvyList()
{
    SetNewTemplateId(kTplSmlouvyFormAdd);
    // OnUpdateCommand requires a detail template id above zero, so the PDF command depends on this
    // call too.
    SetDetailTemplateId(kTplSmlouvyForm);
    SetSearchTemplateId(kQrySmlouvy);
    SetReportTemplateId(kRptSmlouvyReport);
}

bool CSmlouvyList::AcceptRecord(CRsSmlouvy& contracts)
{
    contracts.Initialize();
    // The loop calls through each pointer without a null test, so all eight joined recordsets must
    // exist by now.
    for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
             contracts.m_pTypy.get(), contracts.m_pOrgPosk.get(), contracts.m_pOrgStruktPosk.get(),
             contracts.m_pOrgPrij.get(), contracts.m_pOrgStruktPrij.get(), contracts.m_pOsobyPosk.get(),
             contracts.m_pOsobyPrij.get(), contracts.m_pSoub.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    // The two tests are independent: with both ids above zero both filters are called,
    // organisation first, and with both at zero the list stays unfiltered here.
    if (GetContext().CurOrg > 0)
        contracts.FilterByOrganisation(GetContext().CurOrg);
    if (GetContext().CurOrgStrukt > 0)
        contracts.FilterByUnit(GetContext().CurOrgStrukt);
    return true;
}

void CSmlouvyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kFullColumns);
    // Read for the computed columns, never shown.
    AddKeyColumn(QStringLiteral("KodSmluvniUrovne"));
    AddKeyColumn(QStringLiteral("Smlouvy.nSoub"));
}

bool CSmlouvyList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdShowPdf) {
        ShowPdf();
        // The command counts as handled even when ShowPdf returns without opening anything.
        return true;
    }
    return CEntityList::OnCommand(nId, argument);
}

bool CSmlouvyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowPdf)
        return CEntityList::OnUpdateCommand(cmdUI);
    // A count of zero passes as long as there is a current row, while three selected rows disable
    // the command.
    bool enabled = GetSelectedCount() <= 1 && GetCurrentKey() > 0 && GetDetailTemplateId() > 0;
    // The mark can be tested only while its column is readable; otherwise the checks above decide
    // alone. When it is readable, any value but "A" disables the command.
    if (enabled && IsColumnReadable(QStringLiteral("varJeSoub")))
        enabled = GetSelectedColumnValue(QStringLiteral("varJeSoub")) == QLatin1String("A");
    cmdUI.Enable(enabled);
    return true;
}

void CSmlouvyList::ShowPdf()
{
    const long key = GetCurrentKey();
    // This method is public and can be reached without OnUpdateCommand, so it checks the key
    // itself.
    if (key <= 0 || key == kPseudoNullLong)
        return;
    // A separate recordset on the list's database leaves the list's own position and filters
    // alone.
    CRsSmlouvy contract(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr);
    contract.Initialize();
    // Only the file join is needed here, and it must be switched on before Open.
    contract.m_pSoub->SetUsed();
    contract.SetKeyFilter(key);
    if (!contract.Open() || contract.IsEOF())
        return;
    // The file row belongs to the local contract and is gone once this method returns.
    QelShowContractPdf(contract.m_strIdeSmlouvy, *contract.m_pSoub);
}
