/*
 * Supplies what forms editing a resource have in common: ready-made control rows, the set-up of
 * the lookups behind them, and the handling of their buttons. LookupOfPicker maps a button to a
 * lookup recordset of the current record. OnCommand uses it to open the related form named in the
 * MoreAbouts table, and ExchangeSingleControl maps that form's button back to the picker, so a
 * returned row fills the same fields as a pick. The m_nNext members carry a node or organisation
 * to the next opened form and must be set before it is opened.
 */
#include "registers/resources/view/forces/ZdrojeForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/persons/view/functions/QelPersonPicks.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/groups/SkupinyEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/view/NazOrgZprNullCb.h"
#include "registers/sites/view/QelEditMemberSites.h"

// The caller chooses the box and the label, so one block can serve differently laid out forms. The
// group's name cannot be typed; it is a read-only member linked to the code field.
std::vector<CZyrControlDecl> CZdrojeForm::GroupRows(int nGroupBox, const QString& label)
{
    return {
        {.id = kIdeSkupiny,
         .field = QelField<QE::IdeSkupiny>,
         .column = "Skupiny.IdeSkupiny",
         .label = label,
         .group = nGroupBox},
        {.id = kPickSkupiny,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroupBox,
         .row = kIdeSkupiny,
         .picks = kIdeSkupiny},
        {.id = kSkupinaVice,
         .field = ZyrCommandButtonField,
         .label = "O skupině více",
         .group = nGroupBox,
         .row = kIdeSkupiny},
        {.id = kNazSkupiny,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = "Skupiny.NazSkupiny",
         .group = nGroupBox,
         .follows = kIdeSkupiny,
         .link = EZyrControlLink::Linked},
    };
}

// The unit depends on the organisation in two ways: it follows that field with the link the caller
// passes, and it names the field as its condition.
std::vector<CZyrControlDecl> CZdrojeForm::OwnerRows(int nGroupBox, EZyrControlLink unitLink)
{
    return {
        {.id = kNazOrg,
         .field = QelField<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .group = nGroupBox},
        {.id = kPickOrg,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroupBox,
         .row = kNazOrg,
         .picks = kNazOrg},
        {.id = kOrgVice, .field = ZyrCommandButtonField, .label = "O org. více", .group = nGroupBox, .row = kNazOrg},
        {.id = kNazOrgStrukt,
         .field = QelField<QE::NazOrgStrukt>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .group = nGroupBox,
         .follows = kNazOrg,
         .link = unitLink,
         .condition = kNazOrg},
        {.id = kPickOrgStrukt,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = nGroupBox,
         .row = kNazOrgStrukt,
         .picks = kNazOrgStrukt},
        {.id = kOrgStruktVice,
         .field = ZyrCommandButtonField,
         .label = "O org. jedn. více",
         .group = nGroupBox,
         .row = kNazOrgStrukt},
    };
}

std::vector<CZyrControlDecl> CZdrojeForm::ContractRows()
{
    return {
        {.id = kMnoDodSml,
         .field = ZyrEditField,
         .column = "MnoDodSml",
         .label = "Smluvní množství:",
         .group = kSmlouva},
        {.id = kIdeSmlouvy,
         .field = QelField<QE::IdeSmlouvy>,
         .column = "Smlouvy.IdeSmlouvy",
         .label = "Číslo smlouvy:",
         .group = kSmlouva},
        {.id = kPickSmlouvy,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = kSmlouva,
         .row = kIdeSmlouvy,
         .picks = kIdeSmlouvy},
        {.id = kSmlouvaVice,
         .field = ZyrCommandButtonField,
         .label = "O smlouvě více",
         .group = kSmlouva,
         .row = kIdeSmlouvy},
    };
}

// "OrgZpr.NazOrg" relies on the source name that UseSharedLookups gives the processor lookup, so
// the two strings must change together. The building is read-only and follows the workplace.
std::vector<CZyrControlDecl> CZdrojeForm::PlaceRows()
{
    return {
        {.id = kNazOrgZpr,
         .field = QelField<QS::NazOrgZprNull>,
         .column = "OrgZpr.NazOrg",
         .label = "Organizace zpracov.:",
         .group = kKompetence},
        {.id = kZprVice,
         .field = ZyrCommandButtonField,
         .label = "O zpracovateli více",
         .group = kKompetence,
         .row = kNazOrgZpr},
        {.id = kNazPracov,
         .field = QelField<QE::NazPracov>,
         .column = "Pracov.NazPracov",
         .label = "Název pracoviště:",
         .group = kUmisteniOrgStrukt},
        {.id = kPickPracov,
         .field = ZyrCommandButtonField,
         .label = "...",
         .group = kUmisteniOrgStrukt,
         .row = kNazPracov,
         .picks = kNazPracov},
        {.id = kPracovVice,
         .field = ZyrCommandButtonField,
         .label = "O pracovišti více",
         .group = kUmisteniOrgStrukt,
         .row = kNazPracov},
        {.id = kNazBudovy,
         .field = QelReadOnlyMember<QE::NazBudovy>,
         .column = "Budovy.NazBudovy",
         .label = "Název budovy (areálu):",
         .group = kUmisteniOrgStrukt,
         .follows = kNazPracov,
         .link = EZyrControlLink::Linked},
        {.id = kBudovaVice,
         .field = ZyrCommandButtonField,
         .label = "O budově (areálu) více",
         .group = kUmisteniOrgStrukt,
         .row = kNazBudovy},
    };
}

// A resource reaches organisations by three routes: its own, its unit's and its processor's. The
// last two get the source names "OrgJedn" and "OrgZpr" so that one query can tell them apart,
// while the resource's own is addressed as "Org" in OwnerRows.
void CZdrojeForm::UseSharedLookups(CRsAnZdroje& resource)
{
    UseLookups({resource.m_pOrgStrukt, resource.m_pOrgStrukt->m_pOrg});
    resource.m_pOrgStrukt->SetAutoRootUnit(true);
    resource.m_pOrgStrukt->m_pOrg->SetSourceName(QStringLiteral("OrgJedn"));
    UseLookups(
        {resource.m_pOrg, resource.m_pOrgZpr, resource.m_pPracov, resource.m_pPracov->m_pBudovy, resource.m_pSmlouvy});
    resource.m_pOrgZpr->SetSourceName(QStringLiteral("OrgZpr"));
}

// The unit's organisation row takes the name now standing in the organisation field, so unit and
// organisation agree. With no unit entered its texts are cleared, and a resource that has just an
// organisation carries no leftover name on the unit's side.
void CZdrojeForm::PrepareUnitsOrganisation()
{
    CRsOrgStrukt* unit = Record().m_pOrgStrukt;
    if (!unit->m_strNazOrgStrukt.isEmpty())
        QelSetRowText(unit->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrg));
    else
        QelClearRowTexts(unit->m_pOrg);
}

// A listed field counts only while it holds text; an empty one gets the same answer as an unlisted
// id.
bool CZdrojeForm::IsSharedCodeListField(int nCtrlId) const
{
    switch (nCtrlId) {
    case kIdeSkupiny:
    case kNazOrg:
    case kNazOrgStrukt:
    case kNazPracov:
    case kIdeSmlouvy:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

CZyrRecordset* CZdrojeForm::LookupOfPicker(int nPickerId) const
{
    // Record() is reached only when a recordset exists. Callers must expect null both here and for
    // an unlisted id.
    if (!GetRecordset())
        return nullptr;
    CRsAnZdroje& resource = Record();
    switch (nPickerId) {
    case kPickSkupiny:
        return resource.m_pSkupiny;
    case kPickOrg:
        return resource.m_pOrg;
    case kPickOrgStrukt:
        return resource.m_pOrgStrukt;
    case kPickPracov:
        return resource.m_pPracov;
    case kPickSmlouvy:
        return resource.m_pSmlouvy;
    // The processor and the building have no picker; their buttons stand for them.
    case kZprVice:
        return resource.m_pOrgZpr;
    case kBudovaVice:
        // The building belongs to the workplace; the resource has no building lookup of its own.
        return resource.m_pPracov->m_pBudovy;
    default:
        return nullptr;
    }
}

// The list is worked through in order, so a parent such as the unit is named before its own
// organisation.
void CZdrojeForm::UseLookups(std::initializer_list<CZyrRecordset*> lookups)
{
    for (CZyrRecordset* lookup : lookups) {
        lookup->Initialize();
        lookup->SetUsed();
    }
}

bool CZdrojeForm::PresetContextGroup(CRsAnZdroje& resource) const
{
    // Having no current group is a normal case: an unset, zero or negative key succeeds and
    // presets nothing.
    if (!ZyrIsSetKey(m_context.CurSkupiny) || m_context.CurSkupiny <= 0)
        return true;
    // A separate recordset reads the group, so the resource's own group lookup is not opened here
    // and receives just the two preset texts.
    CRsSkupiny group(resource.GetDatabase());
    group.InitializeWithoutLookups();
    group.SetKeyFilter(m_context.CurSkupiny);
    if (!group.Open())
        return false;
    // A key without a row leaves the presets as they were and still succeeds; false is kept for a
    // query that fails to open.
    if (!group.IsEOF()) {
        resource.m_pSkupiny->m_strPresetIdeSkupiny = group.m_strIdeSkupiny;
        resource.m_pSkupiny->m_strPresetNazSkupiny = group.m_strNazSkupiny;
    }
    group.Close();
    return true;
}

void CZdrojeForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // The group has to be in the shared parameters before the base call opens the document.
    // Without a parameter object the document opens all the same.
    if (CQelParam* param = QelGetParam())
        param->SetCurSkupiny(m_context.CurSkupiny);
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

QString CZdrojeForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

// The callbacks capture this form, so the result must not outlive it. The exchange callback names
// CZdrojeForm explicitly, which bypasses virtual dispatch: an override in a derived form is not
// entered from here.
CQelPersonPicks CZdrojeForm::PersonPicks(const SQelPersonBlock& block)
{
    return {*this,
            block,
            {.takeRow =
                 [this](int nPickerId, long key, const CZyrRecordsetClass* rowClass) {
                     return TakeRowOfClass(nPickerId, LookupOfPicker(nPickerId), key, rowClass);
                 },
             .exchange =
                 [this](int nPickerId, CZyrRecordset* pValue, CZyrRecordset* pSource) {
                     return CZdrojeForm::ExchangeSingleControl(nPickerId, pValue, false, pSource);
                 },
             .controlText = [this](int nId) { return ControlText(nId); }}};
}

bool CZdrojeForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A related form's saved row refills what its picker would.
    for (const SMoreAbout& more : MoreAbouts()) {
        // An entry pairing kSkupinaVice with kPickSkupiny turns the button's id into the picker's,
        // and a missing source becomes the record's group lookup. A source passed by the caller is
        // kept, and an entry with picker 0 leaves the id unchanged.
        if (more.button == nCtrlId && more.picker) {
            nCtrlId = more.picker;
            if (!pSource)
                pSource = LookupOfPicker(more.picker);
            // The id has just been replaced, so going on would compare later entries with the
            // picker instead of the button.
            break;
        }
    }
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CZdrojeForm::OnCommand(int nId, qintptr argument)
{
    for (const SMoreAbout& more : MoreAbouts()) {
        if (more.button != nId)
            continue;
        CZyrRecordset* row = LookupOfPicker(more.picker);
        // The command counts as handled even when there is nothing to open, so an empty field
        // makes the button do nothing and the base class does not see it.
        if (ControlText(more.field).isEmpty() || !GetRecordset() || !row)
            return true;
        // The node is handed over only for entries that ask for it and rows derived from CRsBase;
        // otherwise m_nNextNode keeps its value.
        if (auto* related = dynamic_cast<CRsBase*>(row); related && more.takesNode)
            m_nNextNode = related->m_nUzlu;
        // The button's id goes along as the control id, the one ExchangeSingleControl looks up
        // among the entries.
        OpenLinkedWithSet(more.templateId, more.button, row);
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

// The unit field only decides whether the tree may open; the tree's organisation is the one on the
// resource record.
void CZdrojeForm::OpenOrganisationStructure(int nUnitField)
{
    if (ControlText(nUnitField).isEmpty() || !GetRecordset())
        return;
    // Outside browsing the record is saved first, and a failed save leaves the form where it is.
    // The organisation's key and node are read after the save, so they come from the record as it
    // then stands.
    if (GetState() != kBrowse && !SaveRecord())
        return;
    CRsOrg* organisation = Record().m_pOrg;
    m_nNextOrg = organisation->m_nOrg;
    m_nNextNode = organisation->m_nUzlu;
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}
