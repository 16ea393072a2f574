#include "stock/logistics/view/EvidZukaVprikForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaFormParts.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
namespace EZ = EvidZukaParts;

const SEvidZukaFormKind kKind{
    .viewOnlyOnBranch = true,
    .resourceQuantity = &CRsAnZdroje::m_strMnoStavPoz,
    .pdfPrefix = "Vyskladňovací příkaz ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z vyskladňovacího příkazu '",
    .wordButton = kWordVydej,
};

constexpr int kOrderTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

// The order's identifier and date, the request it comes from (which every order names), the reference numbers.
std::vector<CZyrControlDecl> Order()
{
    return StockJoinedControls({
        EZ::Identity("Ident. vysklad. přík.:", "Datum vysklad. přík.:"),
        EZ::Request(kCapIdePoz),
        {
            EZ::Plain(kCisloJednaci3, "CisloJednaci3", "Vyskladň. příkaz:"),
            EZ::Plain(kCisloJednaci2, "CisloJednaci2", "Číslo jednací OSS:"),
            EZ::Complete("Je úplný?", kCisloJednaci2),
        },
        EZ::Oss(),
    });
}

CZyrFormDecl Declaration()
{
    return {.templateId = kTplEvidZukaVprikForm,
            .newTemplateId = kTplEvidZukaVprikFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({EZ::OnTab(kOrderTab, Order()), EZ::OnTab(kOrderTab, EZ::Branch(true)),
                                             EZ::OnTab(kPersonsTab, EZ::Persons()), EZ::OnTab(kItemsTab, EZ::Items()),
                                             EZ::Buttons(kWordVydej, "Vytvořit doc vyskladňovací příkaz", false,
                                                         {{kVytvoritVyskl, "Vytvořit vyskladnění "}})}),
            .tabs = {{.caption = "Vyskladňovací příkaz"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

} // namespace

CEvidZukaVprikForm::CEvidZukaVprikForm() : CEntityForm(Declaration(), kKind)
{
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    // A picked resource brings its quantity instead of clearing it.
    for (const int field : {kNazProstr, kTypProstr, kIdeMJ})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    LinkPersonsAndResource(false, false);
}

bool CEvidZukaVprikForm::PrepareRecord(CRsEvidZukaVprik& order)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once.
    if (!order.IsOpen() && !m_pItem)
        AttachDetails(
            order, [](CZyrRecordset* items) -> CEvidZukaBodyList* { return new CEvidZukaVprikBodyList(items); }, false);
    return true;
}

void CEvidZukaVprikForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    RequirePersonIdentifier(pDX);
    // An order names the resource of every item: it never makes one.
    RequireInOrder(pDX, {kNazProstr, kIdeAnZdroje, kMnoPol},
                   {{kNazProstr, kCapNazProstr}, {kIdeAnZdroje, kCapIdeAnZdroje}, {kMnoPol, kCapMnozstvi}});
}

void CEvidZukaVprikForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    UpdateFieldStates({kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ});
    // Whatever node the order came from, its branch makes the dispatch from it once it is complete.
    ZyrShowControl(GetControl(kVytvoritVyskl), GetState() == kBrowse && m_commands.HasRow() && m_commands.IsComplete());
}
