/*
 * Sets up the form of one service state in two stages. The constructor declares the controls,
 * joining rows shared with other processor records to the supplier and service rows defined here,
 * and registers which field, picker and button belong together. PrepareRecord then switches on the
 * lookups behind those controls, drops the rest and reads the context processor into them. A
 * column named in a control needs its lookup switched on there, so the two stages have to change
 * together.
 */
#include "registers/resources/view/processorrecords/SluzbyStavForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/contracts/view/SmlouvyExtEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgDod.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/processorrecords/ProcessorRecordEd.h"
#include "registers/resources/view/processorrecords/ResponsiblePersonRows.h"
#include "registers/services/RsSluzby.h"
#include "registers/services/view/ServicesTemplateIds.h"

namespace {

// Serves as the required caption of the supplier field, as kCapNazSluzby does for the service.
constexpr int kCapNazOrgDod = 4524;

} // namespace

// HeadRows and ContractRows are called while the base's argument is still being built, which works
// because they are static and touch no member. The members they relate to are filled in the body,
// once the base exists. The supplier and service buttons declare their forms here, while those of
// unit and person are left to OnCommand.
CSluzbyStavForm::CSluzbyStavForm()
    : CEntityForm({
          .templateId = kTplSluzbyStavForm,
          .newTemplateId = kTplSluzbyStavFormAdd,
          .focusId = kNazOrgStrukt,
          .controls =
              ZyrJoinControls({HeadRows(),
                               {
                                   {.id = kNazOrgDod,
                                    .field = QelField<QE::NazOrgSluz>,
                                    .column = "OrgDod.NazOrg",
                                    .label = "Dodavatel služby:",
                                    .required = kCapNazOrgDod,
                                    .group = kCtrlListGroup},
                                   {.id = kPickOrgDod,
                                    .field = ZyrCommandButtonField,
                                    .label = "...",
                                    .group = kCtrlListGroup,
                                    .row = kNazOrgDod,
                                    .picks = kNazOrgDod},
                                   {.id = kOrgDodVice,
                                    .field = ZyrCommandButtonField,
                                    .label = "O dodavateli více",
                                    .group = kCtrlListGroup,
                                    .row = kNazOrgDod,
                                    .more = {.templateId = kTplOrgExtForm, .field = kNazOrgDod}},
                                   {.id = kNazSluzby,
                                    .field = QelField<QE::NazSluzby>,
                                    .column = "Sluzby.NazSluzby",
                                    .label = "Název služby:",
                                    .required = kCapNazSluzby,
                                    .group = kCtrlListGroup},
                                   {.id = kPickSluzby,
                                    .field = ZyrCommandButtonField,
                                    .label = "...",
                                    .group = kCtrlListGroup,
                                    .row = kNazSluzby,
                                    .picks = kNazSluzby},
                                   {.id = kSluzbaVice,
                                    .field = ZyrCommandButtonField,
                                    .label = "O službě více",
                                    .group = kCtrlListGroup,
                                    .row = kNazSluzby,
                                    .more = {.templateId = kTplSluzbyForm, .field = kNazSluzby}},
                                   {.id = kTypSluzby,
                                    .field = QelField<QS::NazTypuSluzby>,
                                    .column = "Sluzby.nTypuSluzby",
                                    .label = "Typ služby:",
                                    .required = kCapTypSluzby,
                                    .group = kCtrlListGroup},
                               },
                               ContractRows(kCtrlListGroup),
                               ResponsiblePersonRows(kCtrlListGroup,
                                                     {.surname = kPrijmeniSluzbyStav,
                                                      .identifier = kIdeOsobySluzbyStav,
                                                      .pick = kPickOsobySluzbyStav,
                                                      .more = kOsobaViceSluzbyStav},
                                                     QelField<QE::OsobySluz>, EPersonIdentifier::BesideSurname)}),
          .groups = {{.id = kCtrlListGroup, .caption = "Služba", .resize = EZyrResize::Right}},
      })
{
    // A missing or negative processor becomes 0; ReadProcessor then reads nothing and still
    // succeeds.
    m_nZpr = std::max(0L, m_context.CurZpr);
    // GetSupplierName reads the control with this id.
    m_nSupplierCtrl = kNazOrgDod;
    // Tells the base which field gets the organisation's name for its picker and which button
    // leads to OpenPerson. It has to be the same id as in the person's entry of m_lookups, or the
    // button would not be recognised.
    m_nPersonCtrl = kPrijmeniSluzbyStav;
    // Each entry is field, picker, button, in that order. All three are plain integers, so a
    // swapped pair would compile and misroute commands.
    m_lookups = {{kNazOrgDod, kPickOrgDod, kOrgDodVice},
                 {kNazSluzby, kPickSluzby, kSluzbaVice},
                 {kPrijmeniSluzbyStav, kPickOsobySluzbyStav, kOsobaViceSluzbyStav}};
    // While the identifier is filled in, the surname is not checked against the code list.
    m_partners = {{kPrijmeniSluzbyStav, kIdeOsobySluzbyStav}};
    // Has to stay after the two assignments, which would otherwise wipe out the unit and contract
    // entries it appends. Afterwards m_lookups holds five entries and m_partners two.
    AddSharedLookups();
}

// Returns false if the processor or its organisation cannot be read. Throughout, a lookup is
// initialised before its own nested lookups are marked as used.
bool CSluzbyStavForm::PrepareRecord(CRsSluzbyStav& state)
{
    state.Initialize();
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{state.m_pSluzby, state.m_pSmlouvy}) {
        lookup->SetUsed();
        lookup->Initialize();
    }
    state.m_pSluzby->m_pTypy->SetUsed();
    // Both organisations of the contract are kept in use along with the contract itself.
    state.m_pSmlouvy->m_pOrgPosk->SetUsed();
    state.m_pSmlouvy->m_pOrgPrij->SetUsed();
    state.m_pOsoby->SetUsed();
    state.m_pOsoby->Initialize();
    // The person's organisation is needed below, where ReadProcessor presets its name.
    state.m_pOsoby->m_pOrg->SetUsed();
    state.m_pOrgDodav->SetUsed();
    state.m_pOrgDodav->Initialize();
    state.m_pZpr->SetUsed();
    state.m_pZpr->Initialize();
    // OnRecordShown appends this organisation's name to the processor at the head of the form.
    state.m_pZpr->m_pOrg->SetUsed();
    CRsOrgStrukt& unit = *state.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.SetAutoRootUnit(true);
    unit.m_pOrg->SetUsed();
    // The fields name their lookups by table; an unused lookup of the same table must not answer.
    state.RemoveUnusedLookups();
    // Comes after the removal, so the names go into lookups that remain. The processor, its unit
    // and the responsible person get the same organisation name, which suits a new record that has
    // no rows of its own to join yet.
    if (!ReadProcessor(*state.m_pZpr, {state.m_pZpr->m_pOrg, unit.m_pOrg, state.m_pOsoby->m_pOrg}))
        return false;
    // A unit typed in is created in the processor's organisation.
    if (m_nOrg > 0)
        unit.SetDefaultOrg(m_nOrg);
    // Reached without a processor too; the unit then gets no default organisation.
    return true;
}
