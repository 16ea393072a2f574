/*
 * Holds what the forms of a processor's records share: control rows, the reading of the processor,
 * and the handling of pickers and "více" buttons. A derived form sets m_nZpr, the control ids and
 * the lookup tables in its constructor, then calls ReadProcessor while its record is prepared.
 * That fills the names which OnInitialUpdate lends to the pickers and OnRecordShown displays.
 * Commands and returned rows are routed by searching m_lookups, so a button missing there gets the
 * base class's treatment.
 */
#include "registers/resources/view/processorrecords/ProcessorRecordForm.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/contracts/view/SmlouvyExtEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsZpr.h"
#include "registers/resources/view/ResourcesControlIds.h"

#include <algorithm>

namespace {

// The text column of the row of the key, read alone; false when it cannot be read.
bool ReadText(CZyrRecordset& rows, long key, const QString& column, QString& text)
{
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(key);
    rows.SetMultiFetch(5, column);
    // A missing row counts as a failure just like a failed open, and text then keeps its old
    // value.
    if (!rows.Open() || rows.IsEOF())
        return false;
    text = rows.GetFieldTextByName(column);
    // Closing lets the caller use the same recordset for another column, as ReadProcessor does
    // with its processor row.
    rows.Close();
    return true;
}

} // namespace

// The unit's "více" button declares no form of its own, because OnCommand catches it and opens the
// structure. The processor field has no column; OnRecordShown writes its text.
std::vector<CZyrControlDecl> CProcessorRecordForm::HeadRows()
{
    return {
        {.id = kNazZpr, .field = ProcessorField, .label = "Název zpracovatele:", .resize = EZyrResize::Right},
        {.id = kNazOrgStrukt,
         .field = QelField<QE::NazOrgStrukt>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Org. jednotka zpracovatele:",
         .required = kCapNazOrgStrukt},
        {.id = kPickOrgStrukt,
         .field = ZyrCommandButtonField,
         .label = "...",
         .row = kNazOrgStrukt,
         .picks = kNazOrgStrukt},
        {.id = kOrgStruktVice, .field = ZyrCommandButtonField, .label = "O org. jednotce více", .row = kNazOrgStrukt},
    };
}

// The contract button carries its template and source field in the declaration, so OnCommand
// leaves it to the base. Name and number are linked controls and also form a partner pair in
// AddSharedLookups.
std::vector<CZyrControlDecl> CProcessorRecordForm::ContractRows(int nGroup)
{
    return {
        {.id = kNazSmlouvy,
         .field = QelField<QE::NazSmlouvyExt>,
         .column = "Smlouvy.NazSmlouvy",
         .label = "Název smlouvy:",
         .group = nGroup},
        {.id = kIdeSmlouvy,
         .field = QelField<QE::IdeSmlouvy>,
         .column = "Smlouvy.IdeSmlouvy",
         .label = "Číslo smlouvy:",
         .group = nGroup,
         .follows = kNazSmlouvy,
         .link = EZyrControlLink::Linked,
         .row = kNazSmlouvy},
        {.id = kPickSmlouvyProcessorRecord,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroup,
         .row = kNazSmlouvy,
         .picks = kNazSmlouvy},
        {.id = kSmlouvaVice,
         .field = ZyrCommandButtonField,
         .label = "O smlouvě více",
         .group = nGroup,
         .row = kNazSmlouvy,
         .more = {.templateId = kTplSmlouvyForm, .field = kNazSmlouvy}},
    };
}

// Appends to both tables, so a constructor must assign its own entries first; assigning them
// afterwards would discard the unit and the contract.
void CProcessorRecordForm::AddSharedLookups()
{
    m_nUnitCtrl = kNazOrgStrukt;
    m_lookups.push_back({kNazOrgStrukt, kPickOrgStrukt, kOrgStruktVice});
    m_lookups.push_back({kNazSmlouvy, kPickSmlouvyProcessorRecord, kSmlouvaVice});
    m_partners.push_back({kNazSmlouvy, kIdeSmlouvy});
}

QWidget* CProcessorRecordForm::ProcessorField(const CZyrControlDecl& declaration)
{
    constexpr int kShownChars = 60;
    QWidget* edit = ZyrReadOnlyField(declaration);
    // The width follows the font: with an x 7 pixels wide the field gets at least 420 pixels.
    edit->setMinimumWidth(kShownChars * edit->fontMetrics().horizontalAdvance(u'x'));
    return edit;
}

// Works in steps: the processor's name and organisation key first, then the organisation's name.
// The lookups passed in must be those that stay in use, since they receive the preset names. On
// failure, members filled by earlier steps keep their values, so the caller has to give up on the
// record.
bool CProcessorRecordForm::ReadProcessor(CRsZpr& processor, std::initializer_list<CRsOrg*> organisations)
{
    if (m_nZpr <= 0)
        return true;
    // A separate recordset on the same database, so the record's own processor lookup is not
    // opened or filtered by this reading.
    CRsZpr row(processor.GetDatabase());
    QString name;
    QString org;
    if (!ReadText(row, m_nZpr, QStringLiteral("NazZpr"), name) || !ReadText(row, m_nZpr, QStringLiteral("nOrg"), org))
        return false;
    processor.SetPresetName(name);
    m_strProcessor = name;
    // Empty or non-numeric text converts to 0, which is treated as a processor without an
    // organisation: the method succeeds with the name alone.
    m_nOrg = org.toLong();
    if (m_nOrg <= 0)
        return true;
    CRsOrg organisation(processor.GetDatabase());
    if (!ReadText(organisation, m_nOrg, QStringLiteral("NazOrg"), m_strOrgName))
        return false;
    for (CRsOrg* lookup : organisations) {
        // Null entries in the list are skipped.
        if (lookup)
            lookup->SetPresetName(m_strOrgName);
    }
    // A processor "A" of organisation "B" is kept as "A, B".
    m_strProcessor += QStringLiteral(", ") + m_strOrgName;
    return true;
}

// The pickers get the address of m_strOrgName, not a copy, so they see its current value and
// depend on the form staying alive. A control that is absent or of another class makes the cast
// null and is passed over. The pointers are set before the base does its initial update.
void CProcessorRecordForm::OnInitialUpdate()
{
    // The pickers of unit and person offer those of the processor's organisation.
    if (auto* unit = dynamic_cast<CNazOrgStruktEd*>(GetControl(m_nUnitCtrl)))
        unit->m_pOrgNameValue = &m_strOrgName;
    if (auto* person = dynamic_cast<CPrijmeniEd*>(GetControl(m_nPersonCtrl)))
        person->m_pOrgNameValue = &m_strOrgName;
    CBaseForm::OnInitialUpdate();
}

void CProcessorRecordForm::OnRecordShown()
{
    CBaseForm::OnRecordShown();
    const auto* processor =
        GetRecordset() ? dynamic_cast<const CRsZpr*>(GetRecordset()->FindLookup(QStringLiteral("nZpr"))) : nullptr;
    // Starts from the context's text and gives it up only if the record's lookup has a name, so a
    // new record still shows a processor.
    QString shown = m_strProcessor;
    if (processor && !processor->m_strNazZpr.isEmpty()) {
        shown = processor->m_strNazZpr;
        if (processor->m_pOrg && !processor->m_pOrg->m_strNazOrg.isEmpty())
            shown += QStringLiteral(", ") + processor->m_pOrg->m_strNazOrg;
    }
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazZpr)))
        edit->setText(shown);
}

QString CProcessorRecordForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// Reads the control and not the record, so a name typed but not yet saved is returned.
QString CProcessorRecordForm::GetSupplierName() const
{
    return ControlText(m_nSupplierCtrl);
}

// An empty field needs no check. The partner table is searched before the lookups because a
// contract or person field is in both: a contract name with its number filled in returns false
// here, while the lookup search would return true.
bool CProcessorRecordForm::NeedsCodeListCheck(int nCtrlId)
{
    if (ControlText(nCtrlId).isEmpty())
        return false;
    for (const SPartnerField& partner : m_partners) {
        if (partner.field == nCtrlId)
            return ControlText(partner.partner).isEmpty();
    }
    return std::any_of(m_lookups.begin(), m_lookups.end(),
                       [nCtrlId](const SLookupField& lookup) { return lookup.field == nCtrlId; });
}

bool CProcessorRecordForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A row saved in the form a "více" button opened comes back as a picked one.
    for (const SLookupField& lookup : m_lookups) {
        // The unit is excepted because its button opens a structure, not the form of one row. For
        // the contract, kSmlouvaVice becomes kPickSmlouvyProcessorRecord before the base sees it.
        if (lookup.more == nCtrlId && lookup.field != m_nUnitCtrl)
            nCtrlId = lookup.pick;
    }
    return CBaseForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Unit and person are handled here because their record has to be saved first. True is returned
// even when nothing was opened, so the base does not handle the command again.
bool CProcessorRecordForm::OnCommand(int nId, qintptr argument)
{
    for (const SLookupField& lookup : m_lookups) {
        if (nId == lookup.more && lookup.field == m_nUnitCtrl) {
            OpenUnitStructure();
            return true;
        }
        if (nId == lookup.more && lookup.field == m_nPersonCtrl) {
            OpenPerson(nId);
            return true;
        }
    }
    return CBaseForm::OnCommand(nId, argument);
}

void CProcessorRecordForm::OpenUnitStructure()
{
    // The structure of the processor's organisation.
    if (GetRecordset() && SaveIfEditing())
        OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

void CProcessorRecordForm::OpenPerson(int nMoreId)
{
    // The order matters: the save comes last, so a click with no person filled in does not save
    // the record.
    if (!GetRecordset() || ControlText(m_nPersonCtrl).isEmpty() || !SaveIfEditing())
        return;
    QelGetParam()->SetCurOrg(m_nOrg);
    // The lookup is fetched after the save; if there is none, no form opens.
    if (CZyrRecordset* person = GetRecordset()->FindLookup(QStringLiteral("nOsoby")))
        OpenLinkedWithSet(kTplOsobyForm, nMoreId, person);
}

void CProcessorRecordForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // Both keys are in place before the base starts opening the window; 0 is passed when there is
    // no organisation or processor.
    QelGetParam()->SetCurOrg(m_nOrg);
    QelGetParam()->SetCurZpr(m_nZpr);
    CBaseForm::OpenDocument(nTemplateId, pParam);
}
