/*
 * Builds the form for a receipt into store from a declarative description, then adds the rules
 * that the description cannot hold. The constructor hands the declaration and the kind to the base
 * and links the controls that depend on each other. PrepareRecord attaches the persons and the
 * items before the recordset opens. On saving, DoDataExchange demands a person identifier and an
 * item, and ValidateRecord then prepares a new resource and checks its owner.
 */
#include "stock/logistics/view/EvidZukaNasklForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaFormParts.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;
namespace EZ = EvidZukaParts;

// The wordButton must name the same control as the button declared in Declaration(). Both
// questions end in an opening quote, so they are only beginnings, to be completed where they are
// shown.
const SEvidZukaFormKind kKind{
    .resourceStore = true,
    .pdfPrefix = "Naskladnění ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z naskladnění '",
    .attachmentsPrefix = "Přílohy k naskladnění ",
    .attachmentsQuestion = "Přejete si opravdu odstranit pdf přílohy k naskladnění '",
    .wordButton = kWordPrijem,
};

// These are positions in the .tabs list of Declaration(); reordering the captions there without
// changing the numbers puts controls under the wrong tab.
constexpr int kReceiptTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

// The receipt's identifier and date, the order it comes from, the reference number. The request's identifier and
// date are the order's business and are not shown here.
std::vector<CZyrControlDecl> Receipt()
{
    return StockJoinedControls({
        EZ::Identity("Ident. naskladnění:", "Datum naskladnění:"),
        {
            EZ::Plain(kCisloJednaci, "CisloJednaci", "Naskladň. příkaz:"),
            EZ::Plain(kCisloJednaci2, "CisloJednaci2", "Číslo jednací OSS:"),
            EZ::Complete("Je úplné?", kCisloJednaci2),
        },
        EZ::Oss(),
    });
}

CZyrFormDecl Declaration()
{
    // The receipt's own controls and the branch share the first tab. The buttons are not wrapped
    // in OnTab, so they belong to no single tab.
    return {.templateId = kTplEvidZukaNasklForm,
            .newTemplateId = kTplEvidZukaNasklFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls(
                {EZ::OnTab(kReceiptTab, Receipt()), EZ::OnTab(kReceiptTab, EZ::Branch(false)),
                 EZ::OnTab(kPersonsTab, EZ::Persons()), EZ::OnTab(kItemsTab, EZ::Items(EZ::Store(true))),
                 EZ::Buttons(kWordPrijem, "Vytvořit doc protokol o naskladnění", true)}),
            .tabs = {{.caption = "Naskladnění"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

} // namespace

CEvidZukaNasklForm::CEvidZukaNasklForm() : CEntityForm(Declaration(), kKind)
{
    // The base has already been given the declaration, so GetControl can find the controls here.
    // The means' name and the resource identifier depend on each other in both directions, while
    // the floor area depends on the name alone: picking another resource does not touch it.
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje, kNazSkladu, kIdeSkladu, kPlocha})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    for (const int field : {kNazProstr, kTypProstr, kIdeMJ, kNazSkladu, kIdeSkladu})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    LinkPersonsAndResource(true, false);
}

bool CEvidZukaNasklForm::PrepareRecord(CRsEvidZukaNaskl& receipt)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once. A new
    // item takes in one piece.
    if (!receipt.IsOpen() && !m_pItem)
        AttachDetails(
            receipt, [](CZyrRecordset* items) -> CEvidZukaBodyList* { return new CEvidZukaNasklBodyList(items); }, true,
            QStringLiteral("1"));
    return true;
}

void CEvidZukaNasklForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The checks below are for a full save only. Filling the controls, or exchanging a single one,
    // must not complain about fields the user has yet to reach.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    RequirePersonIdentifier(pDX);
    RequireItem(pDX, true);
}

bool CEvidZukaNasklForm::ValidateRecord()
{
    // The order matters: && stops at the first failure, so no resource is prepared for a record
    // the base rejects, and the owner is checked only after a new resource has been prepared.
    return CEntityForm::ValidateRecord() && PrepareNewResource() && CheckResourceOwner(QStringLiteral("dokladu"));
}

void CEvidZukaNasklForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (GetRecordset())
        UpdateFieldStates({kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ, kNazSkladu, kIdeSkladu, kKodSkladuZuka});
}
