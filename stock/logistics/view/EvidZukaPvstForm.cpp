#include "stock/logistics/view/EvidZukaPvstForm.h"

#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "stock/logistics/view/EvidZukaFormParts.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

namespace EZ = EvidZukaParts;

const SEvidZukaFormKind kKind{
    .viewOnlyOnBranch = true,
    .pdfPrefix = "Povoleni ke vstupu ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z povolení ke vstupu '",
    .wordButton = kWordPvst,
};

constexpr int kPermitTab = 0;
constexpr int kPersonsTab = 1;

// The permit's identifier and date, the request it may come from, the reference number and the purpose.
std::vector<CZyrControlDecl> Permit()
{
    return StockJoinedControls({
        EZ::Identity("Ident. pov. ke vstupu:", "Datum pov. ke vstupu:"),
        EZ::Request(0),
        {
            EZ::Plain(kCisloJednaci3, "CisloJednaci3", "Č. j. pov. ke v.:"),
            EZ::Plain(kNazDuvodu, "NazDuvodu", "Účel:"),
            EZ::Complete("Je úplné?", kNazDuvodu),
        },
        EZ::Oss(),
    });
}

CZyrFormDecl Declaration()
{
    return {.templateId = kTplEvidZukaPvstForm,
            .newTemplateId = kTplEvidZukaPvstFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({EZ::OnTab(kPermitTab, Permit()), EZ::OnTab(kPermitTab, EZ::Branch(true)),
                                             EZ::OnTab(kPersonsTab, EZ::Persons()),
                                             EZ::Buttons(kWordPvst, "Vytvořit doc povolení ke vstupu", false)}),
            .tabs = {{.caption = "Povolení ke vstupu"}, {.caption = "Pověřené osoby"}}};
}

} // namespace

CEvidZukaPvstForm::CEvidZukaPvstForm() : CEntityForm(Declaration(), kKind)
{
    LinkPersonsAndResource(false, false);
}

bool CEvidZukaPvstForm::PrepareRecord(CRsEvidZukaPvst& permit)
{
    // The recordset may be prepared more than once; the persons and their list are attached once.
    if (!permit.IsOpen() && !m_pPerson)
        AttachDetails(permit, nullptr, false);
    return true;
}

void CEvidZukaPvstForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // A permit may come without a request: only the person's identifier is asked for.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange())
        RequirePersonIdentifier(pDX);
}

void CEvidZukaPvstForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (GetRecordset())
        UpdateFieldStates({kJeStavAktDokl, kNazOrg2});
}
