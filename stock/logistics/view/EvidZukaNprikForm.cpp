/*
 * Builds the form for a receipt order, the step before a receipt into store. It follows the same
 * course as the receipt's form: declaration and links in the constructor, details attached in
 * PrepareRecord, required entries in DoDataExchange, a new resource in ValidateRecord. It differs
 * in that its items have no store or floor area, the resource's owner is not checked, and a button
 * leads on to the receipt once the order is complete.
 */
#include "stock/logistics/view/EvidZukaNprikForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaFormParts.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/logistics/view/LogisticsEd.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;
namespace EZ = EvidZukaParts;

// resourceQuantity is a pointer to the resource's member that holds the contracted quantity; it
// goes together with the links in the constructor, which leave the quantity out. No attachment
// texts are set, and the button row accordingly has no attachment buttons.
const SEvidZukaFormKind kKind{
    .viewOnlyOnBranch = true,
    .resourceQuantity = &CRsAnZdroje::m_strMnoDodSml,
    .pdfPrefix = "Naskladňovací příkaz ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z naskladňovacího příkazu '",
    .wordButton = kWordPrijem,
};

// Positions in the .tabs list of Declaration(); the two must be kept in the same order.
constexpr int kOrderTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

// The order's identifier and date, the request it comes from, the reference numbers.
std::vector<CZyrControlDecl> Order()
{
    return StockJoinedControls({
        EZ::Identity("Ident. nasklad. přík.:", "Datum nasklad. přík.:"),
        EZ::Request(0),
        {
            EZ::Plain(kCisloJednaci, "CisloJednaci", "Naskladň. příkaz:"),
            EZ::Plain(kCisloJednaci2, "CisloJednaci2", "Číslo jednací OSS:"),
            EZ::Complete("Je úplný?", kCisloJednaci2),
        },
        EZ::Oss(),
    });
}

CZyrFormDecl Declaration()
{
    // The last button, kVytvoritNaskl, is declared without a condition; UpdateControlStates
    // decides when it is visible.
    return {.templateId = kTplEvidZukaNprikForm,
            .newTemplateId = kTplEvidZukaNprikFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({EZ::OnTab(kOrderTab, Order()), EZ::OnTab(kOrderTab, EZ::Branch(true)),
                                             EZ::OnTab(kPersonsTab, EZ::Persons()), EZ::OnTab(kItemsTab, EZ::Items()),
                                             StockButtonRow({
                                                 {kInsertPdf, "Vložit pdf dokument"},
                                                 {kShowPdf, "Zobrazit pdf dokument"},
                                                 {kRemovePdf, "Odstranit pdf dokument"},
                                                 {kWordPrijem, "Vytvořit doc naskladňovací příkaz"},
                                                 {kVytvoritNaskl, "Vytvořit naskladnění "},
                                             })}),
            .tabs = {{.caption = "Naskladňovací příkaz"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

} // namespace

CEvidZukaNprikForm::CEvidZukaNprikForm() : CEntityForm(Declaration(), kKind)
{
    // The name of the means governs its type, unit and resource, and the resource governs the
    // name, type and unit in turn, so neither can stay behind when the other changes.
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    // The quantity is the order's own: a picked resource brings its contracted one instead of clearing it.
    for (const int field : {kNazProstr, kTypProstr, kIdeMJ})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    LinkPersonsAndResource(true, false);
}

// A set m_pItem counts as already attached, and an open recordset is no longer given details.
// Either case still returns true, because a repeated call is normal and not a failure. Unlike the
// receipt, the order passes no starting quantity of 1 for a new item.
bool CEvidZukaNprikForm::PrepareRecord(CRsEvidZukaNprik& order)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once.
    if (!order.IsOpen() && !m_pItem)
        AttachDetails(
            order, [](CZyrRecordset* items) -> CEvidZukaBodyList* { return new CEvidZukaNprikBodyList(items); }, false);
    return true;
}

void CEvidZukaNprikForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // Only a full save goes on to the required entries; loading the controls or exchanging one of
    // them ends here.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    RequirePersonIdentifier(pDX);
    RequireItem(pDX, false);
}

bool CEvidZukaNprikForm::ValidateRecord()
{
    // A new resource is prepared only when the base has accepted the record, and a failure in
    // either step stops the save.
    return CEntityForm::ValidateRecord() && PrepareNewResource();
}

void CEvidZukaNprikForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // Without a recordset the fields and the receipt button keep the state the base gave them, and
    // m_commands is not asked about a row.
    if (!GetRecordset())
        return;
    // The button below needs all three conditions at once: a complete order that is being edited
    // does not offer it, nor does an incomplete one that is being browsed.
    UpdateFieldStates({kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ});
    // Whatever node the order came from, its branch makes the receipt from it once it is complete.
    ZyrShowControl(GetControl(kVytvoritNaskl), GetState() == kBrowse && m_commands.HasRow() && m_commands.IsComplete());
}
