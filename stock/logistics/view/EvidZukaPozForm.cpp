/*
 * Builds the request form from declarative control lists, then steers it through the record's
 * life. The constructor hands Declaration() and kKind to the base class and links the item fields
 * once the controls can be looked up by id. PrepareRecord() attaches persons and items to a
 * recordset that is still closed, DoDataExchange() asks for the missing inputs on a full save, and
 * ValidateRecord() settles the item's resource. UpdateControlStates() offers the follow-up
 * documents only for a complete request of the own node.
 */
#include "stock/logistics/view/EvidZukaPozForm.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/EvidZukaFormParts.h"
#include "stock/logistics/view/LogisticsCb.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
namespace EZ = EvidZukaParts;

// viewOnlyOnBranch, resourceQuantity and wordButton keep their defaults here, while the dispatch
// order's form sets all three.
const SEvidZukaFormKind kKind{
    .pdfPrefix = "Požadavek OSS ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z požadavku OSS '",
};

// These are positions in the tabs list of Declaration(): 0 is "Požadavek", 1 "Pověřené osoby", 2
// "Prostředky". Reordering that list without these numbers puts the controls on the wrong tab.
constexpr int kRequestTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

std::vector<CZyrControlDecl> Request()
{
    // CisloJednaci2 is written out in full because it carries a required caption, where the
    // dispatch forms use a plain field. EZ::Complete takes the id of the field listed just before
    // it, so the two have to move together.
    return StockJoinedControls({
        EZ::Identity("Ident. požad. OSS:", "Datum pož. OSS:"),
        {
            EZ::Plain(kCisloJednaci, "CisloJednaci", "Číslo jednací ZUKA:"),
            {.id = kCisloJednaci2,
             .field = ZyrEditField,
             .column = "CisloJednaci2",
             .label = "Číslo jednací OSS:",
             .required = kCapCisloJednaciOss,
             .resize = EZyrResize::Right},
            {.id = kKodPoz, .field = QelField<QL::KodPoz>, .column = "KodPoz", .label = "Stav požadavku:"},
            EZ::Complete("Je úplný?", kKodPoz),
        },
        EZ::Oss(),
    });
}

std::vector<CZyrControlDecl> Buttons()
{
    return StockButtonRow({
        {kInsertPdf, "Vložit pdf dokument"},
        {kShowPdf, "Zobrazit pdf dokument"},
        {kRemovePdf, "Odstranit pdf dokument"},
        {kVytvoritNprik, "Vytvořit naskladňovací příkaz"},
        {kVytvoritVprik, "Vytvořit vyskladňovací příkaz"},
        {kVytvoritPvst, "Vytvořit povolení ke vstupu"},
        {kNprikList, "Naskladňovací příkazy"},
        {kNasklList, "Naskladnění"},
        {kNasklPolozky, "Naskladněné položky"},
        {kVprikList, "Vyskladňovací příkazy"},
        {kVysklList, "Vyskladnění"},
        {kVysklPolozky, "Vyskladněné položky"},
        {kPvstList, "Povolení ke vstupu"},
    });
}

CZyrFormDecl Declaration()
{
    // The buttons are joined without EZ::OnTab, so they are tied to none of the three tabs.
    return {.templateId = kTplEvidZukaPozForm,
            .newTemplateId = kTplEvidZukaPozFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls(
                {EZ::OnTab(kRequestTab, Request()), EZ::OnTab(kRequestTab, EZ::Branch(true)),
                 EZ::OnTab(kPersonsTab, EZ::Persons()), EZ::OnTab(kItemsTab, EZ::Items()), Buttons()}),
            .tabs = {{.caption = "Požadavek"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

} // namespace

CEvidZukaPozForm::CEvidZukaPozForm() : CEntityForm(Declaration(), kKind)
{
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    // The quantity depends on the resource here, so picking another resource clears it; the
    // dispatch order's form leaves it out of the same list because there the resource brings its
    // quantity.
    for (const int field : {kNazProstr, kTypProstr, kMnoPol, kIdeMJ})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    LinkPersonsAndResource(true, false);
}

// m_pItem serves as the mark that the details are attached. With it set, or with the recordset
// already open, the call changes nothing and still returns true.
bool CEvidZukaPozForm::PrepareRecord(CRsEvidZukaPoz& request)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once.
    if (!request.IsOpen() && !m_pItem)
        AttachDetails(
            request, [](CZyrRecordset* items) -> CEvidZukaBodyList* { return new CEvidZukaPozBodyList(items); }, false);
    return true;
}

void CEvidZukaPozForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // Loading the controls and exchanging a single control end here, so an unfinished item is
    // questioned only when the whole form is saved.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    RequirePersonIdentifier(pDX);
    // Only the quantity is paired with a caption. The resource identifier is not, because
    // ValidateRecord() can still prepare a new resource for the item, which the dispatch forms
    // never do.
    RequireInOrder(pDX, {kNazProstr, kIdeAnZdroje}, {{kMnoPol, kCapMnozstvi}});
}

bool CEvidZukaPozForm::ValidateRecord()
{
    // The order matters: a record that fails the base validation prepares no resource, and the
    // owner is checked only after the preparation has succeeded.
    return CEntityForm::ValidateRecord() && PrepareNewResource() && CheckResourceOwner(QStringLiteral("požadavku"));
}

void CEvidZukaPozForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    UpdateFieldStates({kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ});
    // For example, a complete request of node 5 opened on node 3 shows none of the three creating
    // buttons, and neither does an own request while it is being edited. The list buttons are not
    // touched here.
    const bool chain = GetState() == kBrowse && Record().m_nUzlu == QelOwnNode() && m_commands.IsComplete();
    for (const int id : {kVytvoritNprik, kVytvoritVprik, kVytvoritPvst})
        ZyrShowControl(GetControl(id), chain);
}
