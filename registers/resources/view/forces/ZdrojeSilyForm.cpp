/*
 * Builds and runs the entry form of one force, from its control declarations to the checks made on
 * saving. The constructor declares the controls, and PrepareRecord puts into use the lookups whose
 * columns they name. Picks and saved related records come back through ExchangeSingleControl,
 * where those for a unit, a function or a person go through the shared person block. On a full
 * save DoDataExchange checks the texts as typed, while ValidateRecord gives a person or unit typed
 * by name its organisation.
 */
#include "registers/resources/view/forces/ZdrojeSilyForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/persons/view/functions/QelPersonPicks.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

// The head counts, used twice: OnInitialUpdate shows them as whole numbers, and DoDataExchange
// limits them to 0 or 1 when the force is a person. A new count field belongs here to get both.
constexpr int kCounts[] = {kMnoStav, kMnoStavPoz, kMnoDod, kMnoDodPoz, kMnoDodSml};

// Each row gives button, field, form, picker and takesNode. The processor and the building name
// their own button as the picker, so LookupOfPicker has to know those two ids as well. The
// person's button is not here: its control declares the form to open, and ExchangeSingleControl
// takes the saved row.
constexpr CZdrojeForm::SMoreAbout kMoreAbouts[] = {
    {kSkupinaVice, kIdeSkupiny, kTplSkupinyForm, kPickSkupiny, true},
    {kOrgVice, kNazOrg, kTplOrgExtForm, kPickOrg, true},
    {kZprVice, kNazOrgZpr, kTplOrgExtForm, kZprVice, false},
    {kBudovaVice, kNazBudovy, kTplBudovyForm, kBudovaVice, false},
    {kPracovVice, kNazPracov, kTplPracovForm, kPickPracov, false},
    {kSmlouvaVice, kIdeSmlouvy, kTplSmlouvyForm, kPickSmlouvy, false},
};

// The fields that follow another: its dependants are cleared and read again when it changes, the
// fields of its own row are read again with it.
} // namespace

CZdrojeSilyForm::CZdrojeSilyForm()
    : CZdrojeForm({
          .templateId = kTplZdrojeSilyForm,
          .newTemplateId = kTplZdrojeSilyFormAdd,
          .focusId = kIdeAnZdroje,
          .controls =
              [] {
                  // The list is built in a lambda called on the spot, because the rows shared with
                  // the other form come from functions and have to be spliced in between this
                  // form's own. The order of the appends is the order of the declarations.
                  std::vector<CZyrControlDecl> controls = {
                      {.id = kIdeAnZdroje,
                       .field = QelField<QE::IdeAnZdroje>,
                       .column = "IdeAnZdroje",
                       .label = "Ident.zdr:",
                       .group = kDodavatel},
                      {.id = kNazAnZdroje,
                       .field = QelField<QE::NazAnZdroje>,
                       .column = "NazAnZdroje",
                       .label = "Název zdroje:",
                       .group = kDodavatel},
                  };
                  const auto append = [&controls](std::vector<CZyrControlDecl> more) {
                      controls.insert(controls.end(), more.begin(), more.end());
                  };
                  append(GroupRows(kDodavatel, "Skupina kriz.říz.:"));
                  append({{.id = kPorSkupiny,
                           .field = ZyrLongField,
                           .column = "PorSkupiny",
                           .label = "Poř.:",
                           .group = kDodavatel,
                           .row = kNazSkupiny}});
                  // The unit is given no link to the organisation here; the person block linked in
                  // the constructor's body works on the owner's fields instead.
                  append(OwnerRows(kDodavatel, EZyrControlLink::None));
                  // The conditions mirror the checks on saving: a function depends on the unit's
                  // field, and a surname on the organisation's field.
                  append({
                      {.id = kNazFunkce,
                       .field = QelField<QE::NazFunkceOsoby>,
                       .column = "Funkce.NazFunkce",
                       .label = "Název funkce:",
                       .group = kDodavatel,
                       .condition = kNazOrgStrukt},
                      {.id = kPickFunkce,
                       .field = ZyrCommandButtonField,
                       .label = "...",
                       .group = kDodavatel,
                       .row = kNazFunkce,
                       .picks = kNazFunkce},
                      {.id = kJeVyk,
                       .field = ZyrCheckField,
                       .column = "JeVyk",
                       .label = "Výkoná",
                       .group = kDodavatel,
                       .row = kNazFunkce},
                      {.id = kJeRid,
                       .field = ZyrCheckField,
                       .column = "JeRid",
                       .label = "Řídící",
                       .group = kDodavatel,
                       .row = kNazFunkce},
                      {.id = kPrijmeni,
                       .field = QelField<QE::PrijmeniFunkce>,
                       .column = "Osoby.Prijmeni",
                       .label = "Příjmení:",
                       .group = kDodavatel,
                       .condition = kNazOrg},
                      {.id = kPickOsoby,
                       .field = ZyrCommandButtonField,
                       .label = "...",
                       .group = kDodavatel,
                       .row = kPrijmeni,
                       .picks = kPrijmeni},
                      {.id = kOsobaVice,
                       .field = ZyrCommandButtonField,
                       .label = "O osobě více",
                       .group = kDodavatel,
                       .row = kPrijmeni,
                       .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .itsNode = true, .saveFirst = true}},
                      {.id = kJmeno,
                       .field = QelField<QE::Jmeno>,
                       .column = "Osoby.Jmeno",
                       .label = "Jméno:",
                       .group = kDodavatel},
                      {.id = kIdeOsoby,
                       .field = QelReadOnlyMember<QE::IdeOsoby>,
                       .column = "Osoby.IdeOsoby",
                       .group = kDodavatel},
                      {.id = kPoznAnZdroje,
                       .field = ZyrEditField,
                       .column = "PoznAnZdroje",
                       .label = "Poznámka:",
                       .group = kDodavatel},
                      {.id = kMnoStav,
                       .field = ZyrEditField,
                       .column = "MnoStav",
                       .label = "Aktuální stav:",
                       .group = kDostupne},
                      {.id = kMnoStavPoz,
                       .field = ZyrEditField,
                       .column = "MnoStavPoz",
                       .label = "Požadovaný stav:",
                       .group = kDostupne,
                       .row = kMnoStav},
                      {.id = kMnoDod,
                       .field = ZyrEditField,
                       .column = "MnoDod",
                       .label = "Maximální:",
                       .group = kZabezpecit},
                      {.id = kMnoDodPoz,
                       .field = ZyrEditField,
                       .column = "MnoDodPoz",
                       .label = "Požadovaný:",
                       .group = kZabezpecit,
                       .row = kMnoDod},
                  });
                  append(ContractRows());
                  append(PlaceRows());
                  return controls;
              }(),
          .groups = {{.id = kDodavatel, .caption = "Identifikace dodavatele a síly"},
                     {.id = kDostupne, .caption = "Počet okamžitě dostupných osob"},
                     {.id = kZabezpecit, .caption = "Počet osob, které lze zabezpečit "},
                     {.id = kSmlouva, .caption = "Smlouva"},
                     {.id = kKompetence, .caption = "Kompetence", .resize = EZyrResize::Right},
                     {.id = kUmisteniOrgStrukt, .caption = "Umístění", .resize = EZyrResize::Right}},
          .columns = {{kDodavatel}, {kDostupne, kZabezpecit, kSmlouva, kKompetence, kUmisteniOrgStrukt}},
      })
{
    // The same block is handed to PersonPicks in ExchangeSingleControl, so typed edits and picks
    // work on one set of fields.
    QelLinkPersonBlockEdits(*this, kQelPersonBlock);
}

// Gets a force ready for the form: checks its kind, initialises it, puts its lookups into use and
// presets the context group. The result is false for a resource of another kind, and otherwise
// that of the preset, unless the record was already open.
bool CZdrojeSilyForm::PrepareRecord(CRsAnZdroje& force)
{
    if (!dynamic_cast<CRsAnZdrojeSily*>(&force))
        return false;
    // An open record keeps its lookups and its group; going on would initialise it a second time
    // and preset the group over its own.
    if (force.IsOpen())
        return true;
    force.Initialize();
    // The person brings an organisation of its own, a different lookup from the one that owns the
    // force.
    UseLookups({force.m_pSkupiny, force.m_pOsoby, force.m_pOsoby->m_pOrg});
    // This source name tells the person's organisation from the force's in the joined query.
    force.m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    // A function typed here is found in, or added to, the resource's unit, which is saved before it.
    UseLookups({force.m_pFunkce});
    // The address of the key is handed over, not its value, so the function's lookup sees the
    // unit's key as it stands when it reads it, even if the unit is saved after this point. The
    // pointer is good only as long as the force exists.
    force.m_pFunkce->m_pUnitKey = &force.m_nOrgStrukt;
    UseSharedLookups(force);
    return PresetContextGroup(force);
}

// Sets number format and alignment on the edits before the base class does its own first update. A
// control that is missing or is not an edit is passed over, as the cast then gives null.
void CZdrojeSilyForm::OnInitialUpdate()
{
    for (const int id : kCounts) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id))) {
            edit->SetDecimals(0);
            edit->setAlignment(Qt::AlignRight);
        }
    }
    if (auto* order = dynamic_cast<CZyrEdit*>(GetControl(kPorSkupiny)))
        order->setAlignment(Qt::AlignCenter);
    CZdrojeForm::OnInitialUpdate();
}

// Runs the base exchange, then checks how the owner's fields depend on each other: a function
// needs a unit, a first name needs a surname, any of the five needs the organisation, and a force
// without an organisation needs a name of its own. With only the function typed, for example, the
// organisation, the unit and the force's own name are all required fields.
void CZdrojeSilyForm::DoDataExchange(CDataExchange* pDX)
{
    // The owner's texts as typed, before the exchange writes them.
    const QString organisation = ControlText(kNazOrg);
    const QString unit = ControlText(kNazOrgStrukt);
    const QString function = ControlText(kNazFunkce);
    const QString firstName = ControlText(kJmeno);
    const QString surname = ControlText(kPrijmeni);
    CZdrojeForm::DoDataExchange(pDX);
    // The checks compare several fields, so they run only when the whole form is saved, not when
    // it is filled or when a single control is exchanged.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // Any of the owner's fields names an owner, who then needs the organisation first.
    if (!(organisation + unit + function + firstName + surname).isEmpty())
        DDV_Required(pDX, organisation, kCapNazOrg, GetControl(kNazOrg));
    if (!function.isEmpty())
        DDV_Required(pDX, unit, kCapNazOrgStrukt, GetControl(kNazOrgStrukt));
    if (!firstName.isEmpty())
        DDV_Required(pDX, surname, kCapPrijmeni, GetControl(kPrijmeni));
    // With no organisation there is no owner to know the force by, so its own name becomes
    // compulsory.
    if (organisation.isEmpty())
        DDV_Required(pDX, ControlText(kNazAnZdroje), kCapNazAnZdroje, GetControl(kNazAnZdroje));
    // A force of one person counts one person at most.
    if (surname.isEmpty())
        return;
    // An empty count is left alone. With a surname present, 0 and 1 pass and 2 is out of range.
    for (const int id : kCounts) {
        auto* count = dynamic_cast<CZyrEdit*>(GetControl(id));
        if (count && !count->GetText().isEmpty()) {
            // Makes this control the current one, so that a failed range check is reported against
            // it.
            pDX->PrepareCtrl(id);
            count->ValidateLongRange(pDX, 0, 1);
        }
    }
}

// Completes the rows typed by name once the base class has accepted the record; a refusal there
// leaves them untouched.
bool CZdrojeSilyForm::ValidateRecord()
{
    if (!CZdrojeForm::ValidateRecord())
        return false;
    PrepareUnitsOrganisation();
    // So is a person typed by name.
    CRsOsoby* person = Record().m_pOsoby;
    // Without a surname there is no person, so texts left in the person's organisation are
    // cleared. With one, an empty organisation name is filled from the form, while a name that is
    // already there, such as that of a picked person, is kept.
    if (person->m_strPrijmeni.isEmpty())
        QelClearRowTexts(person->m_pOrg);
    else if (person->m_pOrg->m_strNazOrg.isEmpty())
        QelSetRowText(person->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrg));
    return true;
}

// Decides which fields are looked up in the code lists; an empty function or surname is not. A
// typed surname with no person's ident beside it is checked, and once a pick has filled the ident
// it no longer is.
bool CZdrojeSilyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazFunkce:
        return !ControlText(kNazFunkce).isEmpty();
    case kPrijmeni:
        // A picked person is not looked up again.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    default:
        return IsSharedCodeListField(nCtrlId);
    }
}

// Adds the function's and the person's lookups to the shared ones. Without a recordset there is no
// record to take a lookup from, so the answer is null.
CZyrRecordset* CZdrojeSilyForm::LookupOfPicker(int nPickerId) const
{
    if (!GetRecordset())
        return nullptr;
    switch (nPickerId) {
    case kPickFunkce:
        return Record().m_pFunkce;
    case kPickOsoby:
        return Record().m_pOsoby;
    default:
        return CZdrojeForm::LookupOfPicker(nPickerId);
    }
}

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const CZdrojeForm::SMoreAbout> CZdrojeSilyForm::MoreAbouts() const
{
    return kMoreAbouts;
}

// Takes a picked or saved row into the form. Only rows coming in for the person, the unit or the
// function are handled here, since they change several owner fields at once; saving, a null row
// and a form without a recordset go to the base class.
bool CZdrojeSilyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (bSave || !pValue || !GetRecordset())
        return CZdrojeForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickOsoby:
    case kOsobaVice:
        // A person back from its form brings all its owners, as a picked one does.
        return PersonPicks(kQelPersonBlock).TakePerson(pValue, EQelPersonOwners::All, Record().m_pOsoby);
    case kPickOrgStrukt:
        return PersonPicks(kQelPersonBlock).TakeUnit(pValue, pSource);
    // The function comes with its owners as well, and the person's lookup is passed along so that
    // the person can be brought into line.
    case kPickFunkce:
        return PersonPicks(kQelPersonBlock).TakeFunction(pValue, pSource, EQelPersonOwners::All, Record().m_pOsoby);
    default:
        return CZdrojeForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}

bool CZdrojeSilyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // The unit's button opens the organisation's structure tree rather than a form for one record,
    // so it is handled here and has no row in kMoreAbouts.
    case kOrgStruktVice:
        OpenOrganisationStructure(kNazOrgStrukt);
        return true;
    default:
        return CZdrojeForm::OnCommand(nId, argument);
    }
}
