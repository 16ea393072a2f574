#include "stock/logistics/view/EvidZukaVysklForm.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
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
    .resourceQuantity = &CRsAnZdroje::m_strMnoStav,
    .resourceArea = true,
    .resourceStore = true,
    .pdfPrefix = "Vyskladnění ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z vyskladnění '",
    .attachmentsPrefix = "Přílohy k vyskladnění ",
    .attachmentsQuestion = "Přejete si opravdu odstranit pdf přílohy k vyskladnění '",
    .wordButton = kWordVydej,
};

constexpr int kDispatchTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

// The dispatch's identifier and date, the reference numbers. The request's identifier and date are the order's
// business and are not shown here.
std::vector<CZyrControlDecl> Dispatch()
{
    return StockJoinedControls({
        EZ::Identity("Ident. vyskladnění:", "Datum vyskladnění:"),
        {
            EZ::Plain(kCisloJednaci2, "CisloJednaci2", "Číslo jednací OSS:"),
            EZ::Plain(kCisloJednaci3, "CisloJednaci3", "Vyskladň. příkaz:"),
            EZ::Complete("Je úplné?", kCisloJednaci3),
        },
        EZ::Oss(),
    });
}

CZyrFormDecl Declaration()
{
    return {.templateId = kTplEvidZukaVysklForm,
            .newTemplateId = kTplEvidZukaVysklFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls(
                {EZ::OnTab(kDispatchTab, Dispatch()), EZ::OnTab(kDispatchTab, EZ::Branch(false)),
                 EZ::OnTab(kPersonsTab, EZ::Persons()), EZ::OnTab(kItemsTab, EZ::Items(EZ::Store(false))),
                 EZ::Buttons(kWordVydej, "Vytvořit doc protokol o vyskladnění", true)}),
            .tabs = {{.caption = "Vyskladnění"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

} // namespace

CEvidZukaVysklForm::CEvidZukaVysklForm() : CEntityForm(Declaration(), kKind)
{
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje, kNazSkladu, kIdeSkladu, kKodSkladuZuka, kPlocha})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    // A picked resource brings its quantity and area instead of clearing them.
    for (const int field : {kNazProstr, kTypProstr, kIdeMJ, kNazSkladu, kIdeSkladu, kKodSkladuZuka})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    // Only what the store holds leaves it, and only of the document's OSS and unit.
    LinkPersonsAndResource(false, true);
}

bool CEvidZukaVysklForm::PrepareRecord(CRsEvidZukaVyskl& dispatch)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once.
    if (!dispatch.IsOpen() && !m_pItem)
        AttachDetails(
            dispatch, [](CZyrRecordset* items) -> CEvidZukaBodyList* { return new CEvidZukaVysklBodyList(items); },
            true);
    return true;
}

void CEvidZukaVysklForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    RequirePersonIdentifier(pDX);
    // A dispatch never makes a resource: every item names one that the store holds.
    RequireInOrder(pDX, {kNazProstr, kIdeAnZdroje, kMnoPol, kPlocha},
                   {{kNazProstr, kCapNazProstr},
                    {kMnoPol, kCapMnozstvi},
                    {kPlocha, kCapPlochaPolZuka},
                    {kIdeAnZdroje, kCapIdeAnZdroje}});
}

bool CEvidZukaVysklForm::ValidateRecord()
{
    return CEntityForm::ValidateRecord() && CheckResourceOwner(QStringLiteral("dokladu"));
}

void CEvidZukaVysklForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    UpdateFieldStates({kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ, kNazSkladu, kIdeSkladu, kKodSkladuZuka});
    // The store is the resource's: its kind is only shown.
    ChangeControlEditable(kKodSkladuZuka, false);
}
