/*
 * Shows and edits one contract on a tabbed form: its header, the two parties, its text and its
 * items. The control list is built as data for the constructor, with both parties made from one
 * description. PrepareRecord sets up the joined records and the item list before the recordset is
 * opened, and the later steps rely on those joins. Picks, validation and buttons then work on the
 * shown control texts and the record together, so code that changes a party has to keep both in
 * step.
 */
#include "registers/contracts/view/SmlouvyForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/contracts/view/SmlouvyExtEd.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/contracts/view/SmlouvyProstrListCtrl.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QUrl>

namespace {

// Page numbers used as the controls' tab values. They are positions in the constructor's tab list,
// so a page moved there has to be renumbered here.
constexpr int kCharakteristika = 0;
constexpr int kText = 1;
constexpr int kProstredky = 2;

// The price index and the unit prices read as numbers.
template <QWidget* (*Make)(const CZyrControlDecl&)> QWidget* RightAligned(const CZyrControlDecl& declaration)
{
    // Wraps another field maker, so that the result still fits the declaration's field entry. A
    // field that is not a line edit is returned as it was made.
    QWidget* field = Make(declaration);
    if (auto* edit = dynamic_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignRight);
    return field;
}

// The person's identifier, name and title: shown, edited in the person's own form.
QWidget* ReadOnlyPersonField(const CZyrControlDecl& declaration)
{
    return ZyrReadOnlyField(declaration);
}

// Describes one party of the contract, the provider or the receiver. The two descriptions differ
// in control ids, group and column prefixes: the provider's columns come from Org, OrgStrukt and
// Osoby, the receiver's from OrgPrij, OrgStruktPrij and OsobyPrij. A control added here appears on
// both sides, so it needs two ids.
std::vector<CZyrControlDecl> Side(bool provider)
{
    const QString org = provider ? QStringLiteral("Org.") : QStringLiteral("OrgPrij.");
    const QString unit = provider ? QStringLiteral("OrgStrukt.") : QStringLiteral("OrgStruktPrij.");
    const QString person = provider ? QStringLiteral("Osoby.") : QStringLiteral("OsobyPrij.");
    const int group = provider ? kGroupPosk : kGroupPrij;
    const int orgId = provider ? kOrgPosk : kOrgPrij;
    const int personId = provider ? kOsobyPosk : kOsobyPrij;
    // The unit and the person follow the organisation's field, while title, first name and
    // identifier follow the person's. The button with the person's details has the id
    // kBezpOpravneni on the provider's side and kOsobyPrijMore on the receiver's;
    // ExchangeSingleControl has to know both.
    return {
        {.id = orgId,
         .field = provider ? QelField<QE::NazOrgPosk> : QelField<QE::NazOrgPrij>,
         .column = org + QStringLiteral("NazOrg"),
         .label = QStringLiteral("Název organizace:"),
         .group = group,
         .tab = kCharakteristika},
        {.id = provider ? kPickOrgPosk : kPickOrgPrij,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .group = group,
         .tab = kCharakteristika,
         .row = orgId,
         .picks = orgId},
        {.id = provider ? kOrgPoskMore : kOrgPrijMore,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("O organizaci více"),
         .group = group,
         .tab = kCharakteristika,
         .row = orgId,
         .more = {.templateId = kTplOrgExtForm, .field = orgId}},
        {.id = provider ? kOrgStruktPosk : kOrgStruktPrij,
         .field = provider ? QelField<QE::NazOrgStruktPosk> : QelField<QE::NazOrgStruktPrij>,
         .column = unit + QStringLiteral("NazOrgStrukt"),
         .label = QStringLiteral("Název org. jednotky:"),
         .group = group,
         .tab = kCharakteristika,
         .follows = orgId,
         .link = EZyrControlLink::Linked},
        {.id = provider ? kPickOrgStruktPosk : kPickOrgStruktPrij,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .group = group,
         .tab = kCharakteristika,
         .row = provider ? kOrgStruktPosk : kOrgStruktPrij,
         .picks = provider ? kOrgStruktPosk : kOrgStruktPrij},
        {.id = provider ? kOrgStruktPoskMore : kOrgStruktPrijMore,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("O org. jedn. více"),
         .group = group,
         .tab = kCharakteristika,
         .row = provider ? kOrgStruktPosk : kOrgStruktPrij},
        {.id = personId,
         .field = provider ? QelField<QE::OsobyPosk> : QelField<QE::OsobyPrij>,
         .column = person + QStringLiteral("Prijmeni"),
         .label = QStringLiteral("Odp.osoba:"),
         .group = group,
         .tab = kCharakteristika,
         .follows = orgId,
         .link = EZyrControlLink::Linked},
        {.id = provider ? kTitulPosk : kTitulPrij,
         .field = ReadOnlyPersonField,
         .column = person + QStringLiteral("TitulPred"),
         .label = QStringLiteral("Titul před:"),
         .group = group,
         .tab = kCharakteristika,
         .follows = personId,
         .link = EZyrControlLink::Dependent},
        {.id = provider ? kJmenoPosk : kJmenoPrij,
         .field = ReadOnlyPersonField,
         .column = person + QStringLiteral("Jmeno"),
         .label = QStringLiteral("Jméno:"),
         .group = group,
         .tab = kCharakteristika,
         .follows = personId,
         .link = EZyrControlLink::Dependent},
        {.id = provider ? kIdeOsobyPosk : kIdeOsobyPrij,
         .field = ReadOnlyPersonField,
         .column = person + QStringLiteral("IdeOsoby"),
         .label = QStringLiteral("Ident.os.:"),
         .group = group,
         .tab = kCharakteristika,
         .follows = personId,
         .link = EZyrControlLink::Dependent},
        {.id = provider ? kPickOsobyPosk : kPickOsobyPrij,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .group = group,
         .tab = kCharakteristika,
         .row = personId,
         .picks = personId},
        {.id = provider ? kBezpOpravneni : kOsobyPrijMore,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("O osobě více"),
         .group = group,
         .tab = kCharakteristika,
         .row = personId,
         .more = {.templateId = kTplOsobyForm, .field = personId, .saveFirst = true}},
    };
}

// The header's fields grow with the frame; the tab pages keep their layout.
std::vector<CZyrControlDecl> Controls()
{
    // Some ids are named after other uses: here kKodPoz is the contract type and kSkutecnostZdroje
    // the end date. kOdstranitSily and kPridatSily neither remove nor add anything; OnCommand
    // opens resource lists for them.
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeSmlouvy,
         .field = QelField<QE::IdeSmlouvy>,
         .column = QStringLiteral("IdeSmlouvy"),
         .label = QStringLiteral("Číslo smlouvy:")},
        {.id = kNazSmlouvy,
         .field = QelField<QE::NazSmlouvy>,
         .column = QStringLiteral("NazSmlouvy"),
         .label = QStringLiteral("Název smlouvy:"),
         .resize = EZyrResize::Right},
        {.id = kKodPoz,
         .field = QelField<QS::NazTypuSmlouvy>,
         .column = QStringLiteral("nTypuSmlouvy"),
         .label = QStringLiteral("Typ smlouvy:"),
         .resize = EZyrResize::Right},
        {.id = kSmluvniUroven,
         .field = QelField<QL::KodSmluvniUrovne>,
         .column = QStringLiteral("KodSmluvniUrovne"),
         .label = QStringLiteral("Smluvní úroveň:"),
         .resize = EZyrResize::Right},
        {.id = kMistoUzavreni,
         .field = QelField<QE::MistoUzavreni>,
         .column = QStringLiteral("MistoUzavreni"),
         .label = QStringLiteral("Místo uzavření smlouvy:"),
         .resize = EZyrResize::Right},
        {.id = kDatUzavreni,
         .field = ZyrDateField,
         .column = QStringLiteral("DatUzavreni"),
         .label = QStringLiteral("Datum uzavření smlouvy:")},
        {.id = kSkutecnostZdroje,
         .field = ZyrDateField,
         .column = QStringLiteral("DatUkonceni"),
         .label = QStringLiteral("Datum ukončení smlouvy:")},
        {.id = kJeNeurcita,
         .field = ZyrCheckField,
         .column = QStringLiteral("JeNeurcita"),
         .label = QStringLiteral("Na dobu neurčitou ?")},
        // The document's commands share one row, each keeping its place while the contract's state hides it.
        {.id = kInsertPdf, .field = ZyrStateButtonField, .label = QStringLiteral("Vložit pdf dokument")},
        {.id = kShowPdf,
         .field = ZyrStateButtonField,
         .label = QStringLiteral("Zobrazit pdf dokument"),
         .row = kInsertPdf},
        {.id = kRemovePdf,
         .field = ZyrStateButtonField,
         .label = QStringLiteral("Odstranit pdf dokument"),
         .row = kInsertPdf},
        // The registers' resources by the contract, side by side.
        {.id = kOdstranitSily, .field = ZyrCommandButtonField, .label = QStringLiteral("Zdroje sil podle smlouvy")},
        {.id = kZdrojeProstredku,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("Zdroje prostředků podle smlouvy"),
         .row = kOdstranitSily},
        {.id = kPridatSily,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("Zdroje služeb podle smlouvy"),
         .row = kOdstranitSily},
    };
    // The provider's controls go in before the receiver's, matching the order of the columns in
    // the constructor.
    for (const bool provider : {true, false}) {
        const auto side = Side(provider);
        controls.insert(controls.end(), side.begin(), side.end());
    }
    // The SmlouvyProstr columns belong to the item record that PrepareRecord attaches, and
    // Doc.DataDoc to the joined text document, not to the contract's own row.
    const std::vector<CZyrControlDecl> rest = {
        {.id = kLink,
         .field = ZyrEditField,
         .column = QStringLiteral("LinkSmlouvy"),
         .label = QStringLiteral("Odkaz na internet:"),
         .tab = kCharakteristika},
        {.id = kOtevritOdkaz,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("Otevřít odkaz"),
         .tab = kCharakteristika},
        {.id = kPredmet,
         .field = ZyrLongTextField,
         .column = QStringLiteral("PredmetSmlouvy"),
         .label = QStringLiteral("Předmět smlouvy:"),
         .tab = kCharakteristika},
        {.id = kAnotaceSmlouvy,
         .field = QelField<QE::AnotaceSmlouvy>,
         .column = QStringLiteral("AnotaceSmlouvy"),
         .label = QStringLiteral("Poznámka ke smlouvě:"),
         .tab = kCharakteristika},
        {.id = kTextSmlouvy,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = QStringLiteral("Doc.DataDoc"),
         .tab = kText},
        {.id = kNazProstrSml,
         .field = QelField<QE::NazProstrSml>,
         .column = QStringLiteral("SmlouvyProstr.NazProstrSml"),
         .label = QStringLiteral("Název prostředku:"),
         .tab = kProstredky},
        {.id = kPickProstr,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("..."),
         .tab = kProstredky,
         .row = kNazProstrSml,
         .picks = kNazProstrSml},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("O prostředku více"),
         .tab = kProstredky,
         .row = kNazProstrSml},
        {.id = kIdeMJSml,
         .field = ZyrEditField,
         .column = QStringLiteral("SmlouvyProstr.IdeMJSml"),
         .label = QStringLiteral("MJ:"),
         .tab = kProstredky},
        {.id = kCenIndexSml,
         .field = RightAligned<ZyrLongField>,
         .column = QStringLiteral("SmlouvyProstr.CenIndexSml"),
         .label = QStringLiteral("Cenový index:"),
         .tab = kProstredky},
        {.id = kCenJednNakSml,
         .field = RightAligned<ZyrEditField>,
         .column = QStringLiteral("SmlouvyProstr.CenJednNakSml"),
         .label = QStringLiteral("Cena / MJ přesná nákupní:"),
         .tab = kProstredky},
        {.id = kCenJednProdSml,
         .field = RightAligned<ZyrEditField>,
         .column = QStringLiteral("SmlouvyProstr.CenJednProdSml"),
         .label = QStringLiteral("Cena / MJ přesná prodejní:"),
         .tab = kProstredky},
        {.id = kNewItem,
         .field = ZyrCommandButtonField,
         .label = QStringLiteral("Nový prostředek"),
         .tab = kProstredky},
        {.id = kProstrList, .field = ZyrListPlaceField, .tab = kProstredky},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    return controls;
}

} // namespace

CSmlouvyForm::CSmlouvyForm()
    : CEntityForm(
          {.templateId = kTplSmlouvyForm,
           .newTemplateId = kTplSmlouvyFormAdd,
           .focusId = kIdeSmlouvy,
           .controls = Controls(),
           .groups = {{.id = kGroupPosk, .caption = QStringLiteral("Poskytovatel")},
                      {.id = kGroupPrij, .caption = QStringLiteral("Příjemce")}},
           .tabs = {{.captionId = kCapTabCharakteristika, .caption = QStringLiteral("Charakteristika")},
                    {.captionId = kCapTabTextSmlouvy, .caption = QStringLiteral("Text smlouvy")},
                    {.captionId = kCapTabProstredkySmlouvy, .caption = QStringLiteral("Prostředky podle smlouvy")}},
           // The provider and the receiver stand side by side, so that the first page is no taller than one
           // side.
           .columns = {{kGroupPosk}, {kGroupPrij}}})
{
    SetHasFormatBar();
}

CSmlouvyFormAdd::CSmlouvyFormAdd()
{
    SetAddForm(true);
}

// Sets up the contract's joins and its items before the recordset is opened. An open recordset is
// left alone, so a repeated call does not attach the items and their list a second time.
bool CSmlouvyForm::PrepareRecord(CRsSmlouvy& contract)
{
    if (contract.IsOpen())
        return true;
    contract.Initialize();
    // The form shows columns of these joined records, so they have to be marked as used before the
    // opening.
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{contract.m_pDocPopSmlouvy.get(), contract.m_pOrgPosk.get(),
                                               contract.m_pOrgPrij.get(), contract.m_pSoub.get()}) {
        joined->Initialize();
        joined->SetUsed();
    }
    // A person is joined together with his organisation, because picking a person later copies
    // that organisation to his side of the contract.
    for (CRsOsoby* person : {contract.m_pOsobyPosk.get(), contract.m_pOsobyPrij.get()}) {
        person->Initialize();
        person->SetUsed();
        person->m_pOrg->Initialize();
        person->m_pOrg->SetUsed();
    }
    // The units need their organisations for the same reason, and also because ValidateRecord
    // writes the organisation's name into them.
    for (CRsOrgStrukt* unit : {contract.m_pOrgStruktPosk.get(), contract.m_pOrgStruktPrij.get()}) {
        unit->Initialize();
        unit->SetUsed();
        unit->m_pOrg->Initialize();
        unit->m_pOrg->SetUsed();
        unit->SetAutoRootUnit(true);
    }
    CZyrDatabase* database = contract.GetDatabase();
    // The contract takes over the items' recordset, and the returned pointer stays usable. Both
    // the list and the item being edited are tied to this one child, linked by the contract's key.
    auto* items = contract.AddChild(QStringLiteral("nSmlouvy"), QStringLiteral("SmlouvyProstr_nSmlouvy_Mf"),
                                    std::make_unique<CRsSmlouvyProstr>(database));
    auto item = std::make_unique<CRsSmlouvyProstr>(database);
    item->Initialize();
    // The address has to be taken before the move, since item is null afterwards. It stays valid
    // because only the ownership passes on and the object itself does not move.
    long* itemOwner = &item->m_nSmlouvy;
    m_pItemRow = contract.AddSubRecord(items, std::move(item), itemOwner, kNazProstrSml);
    m_pItemsList = new CSmlouvyProstrListCtrl(items);
    // The list takes the place that the control kProstrList reserves on the third page.
    AddDetailList(m_pItemsList)->EmbedInForm(kProstrList);
    return true;
}

// Connects the person and unit fields with the organisation of their side. This is done before the
// base class runs its initial update, so the connections are in place for whatever that update
// sets off.
void CSmlouvyForm::OnInitialUpdate()
{
    // A person and a unit are looked up among those of the organisation typed on their side.
    for (const auto& [orgId, personId] : {std::pair{kOrgPosk, kOsobyPosk}, std::pair{kOrgPrij, kOsobyPrij}}) {
        // The person's field gets the organisation's edit control itself and so can read what is
        // typed at the moment. If that control is missing, the cast gives null and the person's
        // field is left without one.
        auto* org = dynamic_cast<CZyrEdit*>(GetControl(orgId));
        if (auto* person = dynamic_cast<CPrijmeniEd*>(GetControl(personId)))
            person->m_pOrgNameEdit = org;
    }
    if (GetRecordset()) {
        // Unlike the person, the unit gets the address of the name in the joined record, not the
        // control. That is why it needs a recordset, and why the pointer may be used only as long
        // as this recordset lives.
        if (auto* unit = dynamic_cast<CNazOrgStruktEd*>(GetControl(kOrgStruktPosk)))
            unit->m_pOrgNameValue = &Record().m_pOrgPosk->m_strNazOrg;
        if (auto* unit = dynamic_cast<CNazOrgStruktEd*>(GetControl(kOrgStruktPrij)))
            unit->m_pOrgNameValue = &Record().m_pOrgPrij->m_strNazOrg;
    }
    CEntityForm::OnInitialUpdate();
}

// Gives what the control shows now, which during editing may differ from the record. A missing
// control, or one that is not a bound edit, counts as empty.
QString CSmlouvyForm::ControlText(int nId) const
{
    if (const auto* edit = dynamic_cast<const CZyrBoundEdit*>(GetControl(nId)))
        return edit->GetText();
    return QString();
}

void CSmlouvyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The rules below compare several fields, so they wait for a full save. Filling the form or
    // exchanging a single control would run into them while other fields are still incomplete.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // A named responsible person needs the organisation of the side.
    if (!ControlText(kOsobyPosk).isEmpty())
        DDV_Required(pDX, ControlText(kOrgPosk), QE::NazOrgPosk.captionId, GetControl(kOrgPosk));
    if (!ControlText(kOsobyPrij).isEmpty())
        DDV_Required(pDX, ControlText(kOrgPrij), QE::NazOrgPrij.captionId, GetControl(kOrgPrij));
    // An item with a unit or a price needs the name of its means.
    for (const int id : {kIdeMJSml, kCenIndexSml, kCenJednNakSml, kCenJednProdSml}) {
        // One filled field is enough to demand the name: a purchase price without a unit does so
        // as well. The loop stops there, so that the same demand is not raised again for the next
        // filled field.
        if (!ControlText(id).isEmpty()) {
            DDV_Required(pDX, ControlText(kNazProstrSml), kCapNazProstr, GetControl(kNazProstrSml));
            break;
        }
    }
}

// Hands the organisation named on each side over to that side's unit, and only then lets the base
// class validate the record. In the reverse order the validation would work with the unit's
// previous organisation.
bool CSmlouvyForm::ValidateRecord()
{
    // A typed unit is looked up, or inserted, under the organisation named on its side.
    if (GetRecordset()) {
        const struct
        {
            CRsOrgStrukt* unit;
            int orgField;
        } sides[] = {{Record().m_pOrgStruktPosk, kOrgPosk}, {Record().m_pOrgStruktPrij, kOrgPrij}};
        for (const auto& side : sides) {
            // Without a unit record or its organisation there is nothing to hand over, and the
            // other side is still handled.
            if (!side.unit || !side.unit->m_pOrg)
                continue;
            // With no unit typed, the organisation's name is cleared, so that no leftover text is
            // looked up for a unit that does not exist. With the unit "Sklad" typed beside the
            // organisation "Alfa", the unit's organisation gets the name "Alfa".
            if (side.unit->m_strNazOrgStrukt.isEmpty())
                side.unit->m_pOrg->ClearLookupText();
            else
                side.unit->m_pOrg->m_strNazOrg = ControlText(side.orgField);
        }
    }
    return CEntityForm::ValidateRecord();
}

// Tells whether a field's text still has to be checked against its list. An empty field never
// needs it, and controls not named here are left unchecked.
bool CSmlouvyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kOrgPosk:
    case kOrgPrij:
    case kOrgStruktPosk:
    case kOrgStruktPrij:
        return !ControlText(nCtrlId).isEmpty();
    // For a person the shown identifier decides, since it comes from the linked person's record.
    // The surname "Novák" with the identifier "001" needs no check; the same surname with an empty
    // identifier does.
    case kOsobyPosk:
        return !ControlText(kOsobyPosk).isEmpty() && ControlText(kIdeOsobyPosk).isEmpty();
    case kOsobyPrij:
        return !ControlText(kOsobyPrij).isEmpty() && ControlText(kIdeOsobyPrij).isEmpty();
    default:
        return false;
    }
}

// Carries a picked record into the form, or back when bSave is set. A means from the catalogue is
// handled entirely here; other picks go through the base class first, and then a person or unit
// also sets the organisation of its side.
bool CSmlouvyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A means picked from the catalogue (of the resources register, read by its columns) names the item and brings
    // its unit.
    if (pSource && pSource->GetDefaultSQL() == QStringLiteral("Prostr") && !bSave &&
        (nCtrlId == kPickProstr || nCtrlId == kProstrVice)) {
        // The texts may be changed only while editing. When browsing, the edit has to start first,
        // and if it is refused, nothing is written.
        if (GetState() == kBrowse && !BeginEdit())
            return false;
        // A means without a unit gives an empty text, which clears the unit left over from the
        // item's previous means.
        CZyrRecordset* unit = pSource->FindLookup(QStringLiteral("nMJ"));
        for (const auto& [id, text] :
             {std::pair{kNazProstrSml, QelRowText(pSource, QStringLiteral("NazProstr"))},
              std::pair{kIdeMJSml, unit ? QelRowText(unit, QStringLiteral("IdeMJ")) : QString()}}) {
            // Goes through the controls and not through the item record, so the values get saved
            // like typed ones.
            if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
                edit->setText(text);
        }
        return true;
    }
    // Back from an organisation's own form, its field is refreshed as after a pick.
    const int target = nCtrlId == kOrgPoskMore     ? kPickOrgPosk
                       : nCtrlId == kOrgPrijMore   ? kPickOrgPrij
                       : nCtrlId == kBezpOpravneni ? kPickOsobyPosk
                       : nCtrlId == kOsobyPrijMore ? kPickOsobyPrij
                                                   : nCtrlId;
    // The base class sees the pick button's id even when the user came back from a details form,
    // so both ways run through the same exchange. A failure ends here, before an organisation is
    // touched.
    if (!CEntityForm::ExchangeSingleControl(target, pValue, bSave, pSource))
        return false;
    // The rest concerns only values coming into the form and needs a record to write to.
    if (bSave || !GetRecordset())
        return true;
    // A picked person or unit brings its organisation to its side.
    CRsOrg* pickedOrg = nullptr;
    // Stays 0 for controls that are neither a person's nor a unit's pick. pickedOrg is then null
    // as well, and the check below returns without changing a side.
    int orgField = 0;
    if (target == kPickOsobyPosk || target == kPickOsobyPrij) {
        CRsOsoby* person = target == kPickOsobyPosk ? Record().m_pOsobyPosk : Record().m_pOsobyPrij;
        pickedOrg = person ? person->m_pOrg : nullptr;
        orgField = target == kPickOsobyPosk ? kOrgPosk : kOrgPrij;
    } else if (target == kPickOrgStruktPosk || target == kPickOrgStruktPrij) {
        CRsOrgStrukt* unit = target == kPickOrgStruktPosk ? Record().m_pOrgStruktPosk : Record().m_pOrgStruktPrij;
        pickedOrg = unit ? unit->m_pOrg : nullptr;
        orgField = target == kPickOrgStruktPosk ? kOrgPosk : kOrgPrij;
    }
    auto* field = dynamic_cast<CZyrEdit*>(GetControl(orgField));
    // A person or unit without a named organisation leaves the side as it is; what was typed there
    // is not erased.
    if (!pickedOrg || !field || pickedOrg->m_strNazOrg.isEmpty())
        return true;
    CRsOrg* sideOrg = orgField == kOrgPosk ? Record().m_pOrgPosk : Record().m_pOrgPrij;
    // Name, key and shown text are set together. A receiver's person from organisation 10 "Alfa"
    // puts "Alfa" and 10 into m_pOrgPrij and "Alfa" into its field. With the text alone, the
    // record would still hold the key of the earlier organisation.
    QelSetRowText(sideOrg, QStringLiteral("NazOrg"), pickedOrg->m_strNazOrg);
    sideOrg->m_nOrg = pickedOrg->m_nOrg;
    field->setText(pickedOrg->m_strNazOrg);
    return true;
}

// Shows the pdf buttons by the state of the record. While browsing, an own contract without a file
// offers inserting, and one with a file offers showing and removing. A contract of another node,
// or one the user may only read, offers at most showing. While editing, all three are hidden.
void CSmlouvyForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    // Checked first, because the lines below read the record only when there is a current row.
    const bool browsing = GetState() == kBrowse && GetRecordset() && !GetRecordset()->IsEOF();
    const bool hasFile = browsing && !!ZyrIsSetKey(Record().m_nSoub);
    CQelParam* param = QelGetParam();
    const bool own = browsing && param && Record().m_nUzlu == param->GetOwnNode() && !IsReadOnlyForUser();
    ZyrShowControl(GetControl(kInsertPdf), own && !hasFile);
    ZyrShowControl(GetControl(kShowPdf), hasFile);
    ZyrShowControl(GetControl(kRemovePdf), own && hasFile);
}

// Moving to another contract can change its file and node without a change of the form's state, so
// the buttons are set again for the record now shown.
void CSmlouvyForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    UpdateControlStates();
}

// Handles the form's own buttons and passes other commands to the base class. A command that is
// refused or has nothing to work on still returns true, so it counts as handled and is not offered
// further.
bool CSmlouvyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kInsertPdf: {
        // While browsing, the file of another node's contract is not to be changed, so the command
        // ends before the dialog opens.
        if (GetState() == kBrowse && !IsOwnNodeRecord())
            return true;
        CZyrFileDialog dialog(true, QStringLiteral("pdf"), QString(), false, QStringLiteral("PDF soubor|*.pdf||"),
                              this);
        if (dialog.DoModal() == IDOK)
            StorePdf(dialog.GetPathName());
        return true;
    }
    case kShowPdf:
        if (GetRecordset() && Record().m_pSoub)
            QelShowContractPdf(Record().m_strIdeSmlouvy, *Record().m_pSoub);
        return true;
    case kRemovePdf:
        // The question is asked only after these conditions hold. Its answer goes to RemovePdf,
        // which does nothing on a No.
        if (GetRecordset() && (GetState() != kBrowse || IsOwnNodeRecord()))
            RemovePdf(ZyrAsk(EZyrMessage::Question,
                             QStringLiteral("Přejete si opravdu odstranit pdf soubor ze smlouvy '") +
                                 Record().m_strIdeSmlouvy + QStringLiteral("' ?"),
                             EZyrButtons::YesNo) == EZyrAnswer::Yes);
        return true;
    case kOtevritOdkaz:
        OpenLink();
        return true;
    case kOdstranitSily:
        OpenResources(kTplZdrojeSilyList);
        return true;
    case kZdrojeProstredku:
        OpenResources(kTplZdrojeProstrList);
        return true;
    case kPridatSily:
        OpenResources(kTplZdrojeSluzbyList);
        return true;
    case kNewItem:
        // The form does not add the item itself: the list of items receives the command for a new
        // row.
        if (m_pItemsList)
            ZyrSendCommand(m_pItemsList, kCmdNew);
        return true;
    case kProstrVice:
        OpenCatalogueMeans();
        return true;
    case kOrgStruktPoskMore:
    case kOrgStruktPrijMore:
        // The unit's record and its field have to be of the same side, so both are chosen by the
        // same button id.
        if (GetRecordset())
            OpenUnitStructure(nId == kOrgStruktPoskMore ? Record().m_pOrgStruktPosk : Record().m_pOrgStruktPrij,
                              nId == kOrgStruktPoskMore ? kOrgStruktPosk : kOrgStruktPrij);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// Takes a path that is already chosen, so storing a file does not depend on the dialog.
void CSmlouvyForm::StorePdf(const QString& path)
{
    if (GetRecordset())
        QelStoreRecordPdf(*this, Record().m_pSoub, path, QStringLiteral("Soubor"));
}

// The file and the contract's reference to it are handed over together, since neither should stay
// behind without the other.
void CSmlouvyForm::RemovePdf(bool confirmed)
{
    if (confirmed && GetRecordset())
        QelRemoveRecordPdf(*this, Record().m_pSoub, Record().m_nSoub);
}

void CSmlouvyForm::OpenLink()
{
    // Reads the field and not the record, so a link that is typed but not yet saved can be opened
    // too.
    const QString text = ControlText(kLink).trimmed();
    if (text.isEmpty()) {
        ZyrWarn(QStringLiteral("Odkaz na internet není vyplněn !"));
        return;
    }
    // The link may come from another node: only a web address is handed to the desktop.
    const QUrl url = QUrl::fromUserInput(text);
    // fromUserInput completes what was typed, so the scheme can be tested even if none was given.
    // A bare host name gets http and passes; an absolute file path gets the file scheme, and a
    // host name beginning with "ftp." gets ftp, and both are refused with a warning.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        ZyrWarn(QStringLiteral("Odkaz na internet '") + text + QStringLiteral("' není adresa http ani https !"));
        return;
    }
    QelOpenUrl(url);
}

// Opens one of the resource lists for this contract. A contract not saved yet has no key to list
// by, so nothing happens.
void CSmlouvyForm::OpenResources(int nTemplateId)
{
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nSmlouvy))
        return;
    // The opening call carries no contract, just the template. The key is passed through the
    // shared parameters and has to be set before the list opens.
    if (CQelParam* param = QelGetParam())
        param->SetCurSmlouvy(Record().m_nSmlouvy);
    OpenDocument(nTemplateId, nullptr);
}

// Opens the structure of the organisation that the unit belongs to. An empty unit field ends the
// call, even if the record still holds a unit.
void CSmlouvyForm::OpenUnitStructure(CRsOrgStrukt* unit, int nUnitField)
{
    if (!unit || ControlText(nUnitField).isEmpty())
        return;
    // A unit just typed may get its key only by saving, when it is looked up or inserted. The save
    // therefore comes before the key check below, and a failed save leaves the user on the form.
    if (!SaveIfEditing())
        return;
    CRsOrg* org = unit->m_pOrg;
    if (!org || !ZyrIsSetKey(unit->m_nOrg))
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(unit->m_nOrg);
    // The organisation may belong to a node other than the contract's, so the next document is
    // pointed to the organisation's node before it is opened.
    m_nNextNode = org->m_nUzlu;
    OpenDocument(kTplOrgStruktTreeOrg, nullptr);
}

// Opens the catalogue's form for the means that the item names. It works with the shown name and
// unit, so the item need not be saved first.
void CSmlouvyForm::OpenCatalogueMeans()
{
    const QString name = ControlText(kNazProstrSml);
    if (name.isEmpty() || !GetRecordset())
        return;
    // The search and the possible adding lie with the recordset class, which has no dialogs of its
    // own. It puts its question through this callback, and only a Yes lets it add a missing means.
    const long means = CRsSmlouvyProstr::CatalogueMeans(
        GetRecordset()->GetDatabase(), GetCurNode(), name, ControlText(kIdeMJSml), [](const QString& question) {
            return ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo) == EZyrAnswer::Yes;
        });
    // The key is 0 when nothing was found and the user declined the adding, and no form opens
    // then. A key of 12 opens the form with the filter "nProstr = 12".
    if (means > 0)
        OpenTemplate(kTplProstrForm, QStringLiteral("nProstr = ") + QString::number(means), false);
}
