/*
 * Edits a processor's need for a means: the item, its supplier, the responsible person, the
 * contract and the necessary quantity with unit and period. The constructor joins shared rows with
 * its own controls and registers which buttons serve which lookup. PrepareRecord switches on the
 * lookups those controls read and ties the record to the processor. When the user picks a means,
 * ExchangeSingleControl passes its key to TakeMeansUnitAndPeriod, which fills in the unit and
 * period.
 */
#include "registers/resources/view/processorrecords/PotrebyForm.h"

#include "codelists/RsMJ.h"
#include "codelists/view/units/MJCb.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/KodEnums.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/CodeListCb.h"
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
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/MeansSupplierRows.h"
#include "registers/resources/view/catalogue/PickedMeansUnit.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/processorrecords/ProcessorRecordEd.h"
#include "registers/resources/view/processorrecords/ResponsiblePersonRows.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QLineEdit>
#include <optional>

namespace {

// Aligns the quantity to the right when the created edit is a QLineEdit; any other widget is
// returned as it was made.
QWidget* QuantityField(const CZyrControlDecl& declaration)
{
    QWidget* edit = ZyrEditField(declaration);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

CPotrebyForm::CPotrebyForm()
    : CEntityForm({
          .templateId = kTplPotrebyForm,
          .newTemplateId = kTplPotrebyFormAdd,
          .focusId = kNazOrgStrukt,
          .controls = ZyrJoinControls(
              {HeadRows(),
               MeansSupplierRows(kCtrlListGroup, QelField<QE::NazOrgPotr>, kCapTypProstr),
               ResponsiblePersonRows(
                   kCtrlListGroup,
                   {.surname = kPrijmeni, .identifier = kIdeOsoby, .pick = kPickOsoby, .more = kOsobaVice},
                   QelField<QE::OsobyZas>, EPersonIdentifier::BesideSurname),
               ContractRows(kCtrlListGroup),
               {
                   {.id = kMnoNezbytne,
                    .field = QuantityField,
                    .column = "MnoNezbytne",
                    .label = "Nezbytné (spotřebovávané) množství:",
                    .required = kCapMnoNezbytne,
                    .group = kCtrlListGroup},
                   {.id = kIdeMJPotreby,
                    .field = QelField<QS::IdeMJ>,
                    .column = "MJ.IdeMJ",
                    .label = "MJ:",
                    .required = kCapIdeMJ,
                    .group = kCtrlListGroup},
                   {.id = kKodObdobi,
                    .field = QelField<QL::KodObdobi>,
                    .column = "Prostr.KodObdobi",
                    .label = "Za období:",
                    .group = kCtrlListGroup},
               }}),
          .groups = {{.id = kCtrlListGroup, .caption = "Potřeba prostředku", .resize = EZyrResize::Right}},
      })
{
    // A negative context value becomes 0, so -1 gives 0 while 7 stays 7.
    m_nZpr = std::max(0L, m_context.CurZpr);
    m_nSupplierCtrl = kNazOrg;
    m_nPersonCtrl = kPrijmeni;
    // Each entry joins a name control with its pick button and its detail button. The control ids
    // must match those declared in the rows above, or the buttons would serve no lookup.
    m_lookups = {
        {kNazProstr, kPickProstr, kProstrVice}, {kNazOrg, kPickOrg, kOrgVice}, {kPrijmeni, kPickOsoby, kOsobaVice}};
    m_partners = {{kPrijmeni, kIdeOsoby}};
    AddSharedLookups();
}

// Lookups are marked as used from the parent down, then the unused ones are removed, and only then
// is the processor read. A lookup needed by a new control has to be marked before
// RemoveUnusedLookups, otherwise it is gone when the control looks for its column.
bool CPotrebyForm::PrepareRecord(CRsPotreby& need)
{
    need.Initialize();
    need.m_pProstr->SetUsed();
    need.m_pProstr->Initialize();
    need.m_pProstr->m_pMJ->SetUsed();
    need.m_pOrgDodav->SetUsed();
    need.m_pOrgDodav->Initialize();
    CRsOrgStrukt& unit = *need.m_pOrgStrukt;
    unit.SetUsed();
    unit.Initialize();
    unit.SetAutoRootUnit(true);
    unit.m_pOrg->SetUsed();
    need.m_pOsoby->SetUsed();
    need.m_pOsoby->Initialize();
    // The person's organisation is needed as well, since it is one of the three that ReadProcessor
    // receives below.
    need.m_pOsoby->m_pOrg->SetUsed();
    need.m_pSmlouvy->SetUsed();
    need.m_pSmlouvy->Initialize();
    need.m_pSmlouvy->m_pOrgPosk->SetUsed();
    need.m_pSmlouvy->m_pOrgPrij->SetUsed();
    need.m_pZpr->SetUsed();
    need.m_pZpr->Initialize();
    need.m_pZpr->m_pOrg->SetUsed();
    // The fields name their lookups by table; an unused lookup of the same table must not answer.
    need.RemoveUnusedLookups();
    // The processor's, the unit's and the person's organisations are handed over together, and a
    // failed read refuses the whole record.
    if (!ReadProcessor(*need.m_pZpr, {need.m_pZpr->m_pOrg, unit.m_pOrg, need.m_pOsoby->m_pOrg}))
        return false;
    // A unit typed in is created in the processor's organisation.
    if (m_nOrg > 0)
        unit.SetDefaultOrg(m_nOrg);
    return true;
}

// The base does its exchange first and its result is returned unchanged; the extra step only adds
// the unit and period.
bool CPotrebyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // Nothing is taken over when saving, or when there is no record or no picked value; only a
    // value coming into the form matters.
    if (bSave || !GetRecordset() || !pValue)
        return exchanged;
    // The type of the value and the control are both tested, so a supplier or person picked
    // through the other buttons leaves the unit and period alone.
    if (auto* picked = dynamic_cast<CRsProstr*>(pValue); picked && (nCtrlId == kPickProstr || nCtrlId == kProstrVice))
        TakeMeansUnitAndPeriod(picked->m_nProstr);
    return exchanged;
}

// The helper sets the unit and hands back the period of the picked means; without a result the
// period in the record and the combo stay as they were.
void CPotrebyForm::TakeMeansUnitAndPeriod(long nProstr)
{
    const std::optional<long> period = TakePickedMeansUnit(*Record().m_pProstr, nProstr, GetControl(kIdeMJPotreby));
    // The test asks whether a period came back, not whether it differs from zero, so a period of 0
    // is still taken over.
    if (!period)
        return;
    // The record and the combo are set separately: writing the field does not change what the
    // combo shows, and a stale selection could be written back over it on save.
    Record().m_pProstr->m_nKodObdobi = *period;
    if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(kKodObdobi)))
        combo->SelectString(CObdobi().CodeListTextAt(*period));
}
