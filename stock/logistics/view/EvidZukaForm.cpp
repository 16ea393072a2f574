/*
 * Gives the logistics document forms their common base: it builds the person and item details,
 * validates them and routes commands and picks to the shared CEvidZukaCommands. AttachDetails
 * creates the detail recordsets and lists and hands them to the commands, which work on the same
 * rows as the form. The overridden rights combine the base form's answer with the rules of the
 * commands. Picks and commands go to the shared object first and reach the base form only if they
 * are not recognised there. The checks read the controls' text, whereas PrepareNewResource works
 * on the records.
 */
#include "stock/logistics/view/EvidZukaForm.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelNodeScope.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/RsSklady.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/LogisticsCb.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"

#include <algorithm>

// The commands receive a reference to a form still under construction, which is fine as long as
// their constructor only stores it. The ids of controls bound to a column are gathered here for
// UpdateFieldStates; unbound ones, such as plain buttons, stay out of the locking.
CEvidZukaForm::CEvidZukaForm(const CZyrFormDecl& decl, const SEvidZukaFormKind& kind)
    : CBaseForm(decl), m_commands(*this, kind)
{
    SetRefillOnMove(true);
    for (const CZyrControlDecl& control : decl.controls) {
        if (!control.column.isEmpty())
            m_fields.push_back(control.id);
    }
}

void CEvidZukaForm::UpdateFieldStates(std::initializer_list<int> unlocked)
{
    m_commands.UpdateControlStates(m_fields, unlocked);
}

// Wires controls that depend on each other, so it has to run once they exist. The casts let a form
// without one of the special controls skip that part.
void CEvidZukaForm::LinkPersonsAndResource(bool admitUnowned, bool accountedOnly)
{
    using L = EZyrControlLink;
    for (const int field : {kNazOsobyPov, kIdeOsobyPov, kKodSpojePov}) {
        ZyrLinkControls(GetControl(kNazOrgStruktPov1), GetControl(field), L::Dependent);
        ZyrLinkControls(GetControl(kNazOrgStruktPov2), GetControl(field), L::Dependent);
    }
    // The units form a chain: the second depends on the first, and the person fields were tied to
    // both above.
    ZyrLinkControls(GetControl(kNazOrgStruktPov1), GetControl(kNazOrgStruktPov2), L::Dependent);
    for (const int field : {kNazOsoby2, kIdeOsoby2, kNazFunkce2, kKodSpoje2})
        ZyrLinkControls(GetControl(kNazOrgStruktPob), GetControl(field), L::Dependent);
    if (auto* oss = dynamic_cast<CNazOrgOssCb*>(GetControl(kNazOrgOss)))
        oss->m_pUnitCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgOjOss));
    if (auto* second = dynamic_cast<CNazOrgStruktPov2Cb*>(GetControl(kNazOrgStruktPov2)))
        second->m_pParentCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgStruktPov1));
    if (auto* resource = dynamic_cast<CIdeAnZdrojeProstrZukaEd*>(GetControl(kIdeAnZdroje))) {
        // The resource field gets its neighbours' controls, so it can take the chosen
        // organisation, unit and means into account in its own lookup.
        resource->m_pOrgField = GetControl(kNazOrgOss);
        resource->m_pOrgStruktField = GetControl(kNazOrgOjOss);
        resource->m_pConditionEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazProstr));
        resource->m_bAllowEmpty = admitUnowned;
        resource->m_bAccountedOnly = accountedOnly;
    }
}

// Builds the details in a fixed order: mark the lookups that are needed, remove the rest, then
// attach the rows and embed their lists. A lookup not marked before RemoveUnusedLookups is
// dropped, so a newly needed one must be marked ahead of that call.
void CEvidZukaForm::AttachDetails(CRsEvidDokl& document, CEvidZukaBodyList* (*makeItemList)(CZyrRecordset*),
                                  bool stores, const QString& defaultQuantity)
{
    CZyrDatabase* database = document.GetDatabase();
    document.Initialize();
    ResourcesUseLookup(document.m_pSoub);
    if (m_commands.KeepsAttachments())
        ResourcesUseLookup(document.m_pSoub2);
    document.RemoveUnusedLookups();

    auto* persons = document.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklOsoby_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklOsoby>(database));
    auto person = std::make_unique<CRsEvidDoklOsoby>(database);
    person->InitializeWithoutLookups();
    // The address is taken before the pointer is moved away, as person is empty afterwards. It
    // stays valid because moving a unique_ptr does not move the object it owns. The item row below
    // does the same.
    long* personOwner = &person->m_nEvidDokl;
    m_pPerson = document.AddSubRecord(persons, std::move(person), personOwner, kNazOsobyPov);
    m_pPersonList = new CEvidDoklOsobyList(persons);
    m_pPersonList->TakeFormWidth();
    AddDetailList(m_pPersonList)->EmbedInForm(kEvidDoklOsobyPlace);
    m_commands.SetPersons(m_pPerson, m_pPersonList);
    // A form without items passes a null factory. SetItems is then not called, and the shared item
    // commands find null pointers and do nothing.
    if (!makeItemList)
        return;

    auto* items = document.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklPol_nEvidDokl_Mf"),
                                    std::make_unique<CRsEvidDoklPol>(database));
    auto item = std::make_unique<CRsEvidDoklPol>(database);
    item->Initialize();
    // These defaults are set before the item is handed over to the document, while it is still
    // held here.
    item->m_nDefaultZnam = document.GetZnam();
    item->m_strDefaultMno = defaultQuantity;
    CRsAnZdrojeProstr* resource = item->m_pAnZdroje;
    ResourcesUseLookup(resource);
    ResourcesUseLookup(resource->m_pOrg);
    ResourcesUseLookup(resource->m_pOrgStrukt);
    // The organisation is reached twice, directly from the resource and through its unit. The
    // second use gets a name of its own to keep the two apart.
    if (resource->m_pOrgStrukt)
        ResourcesUseLookup(resource->m_pOrgStrukt->m_pOrg, QStringLiteral("OrgOrgStrukt"));
    if (stores)
        ResourcesUseLookup(resource->m_pSklady);
    CRsProstr& means = *resource->m_pProstr;
    ResourcesUseLookup(&means);
    ResourcesUseLookup(means.m_pTypy);
    ResourcesUseLookup(means.m_pMJ);
    // Pruning goes from the inside out: means, then resource, then item, after the lookups of all
    // three levels have been marked.
    means.RemoveUnusedLookups();
    resource->RemoveUnusedLookups();
    item->RemoveUnusedLookups();
    long* itemOwner = &item->m_nEvidDokl;
    m_pItem = document.AddSubRecord(items, std::move(item), itemOwner, kNazProstr);
    m_pItemList = makeItemList(items);
    m_pItemList->TakeFormWidth();
    AddDetailList(m_pItemList)->EmbedInForm(kEvidDoklPolPlace);
    m_commands.SetItems(m_pItem, m_pItemList);
}

// Demands the listed fields only once one of the triggers is filled, so an entirely empty row
// passes. The list order is the order of checking: if only the quantity is filled, the first item
// of the list is tested before it.
void CEvidZukaForm::RequireInOrder(CDataExchange* pDX, std::initializer_list<int> triggers,
                                   std::initializer_list<std::pair<int, int>> required)
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    if (std::ranges::none_of(triggers, [&text](int id) { return !text(id).isEmpty(); }))
        return;
    for (const auto& [id, caption] : required) {
        pDX->PrepareCtrl(id);
        DDV_Required(pDX, text(id), caption, GetControl(id));
    }
}

// The identifier is not among the triggers, since filling it already meets the requirement.
void CEvidZukaForm::RequirePersonIdentifier(CDataExchange* pDX)
{
    // Even a contact line alone asks for the person.
    RequireInOrder(pDX, {kNazOrgStruktPov1, kNazOrgStruktPov2, kNazOsobyPov, kPorCisOsobyPov, kKodSpojePov},
                   {{kIdeOsobyPov, kCapIdeOsobyPov}});
}

// The resource identifier triggers the check but is not required itself, because
// PrepareNewResource can assign one to an item that has a quantity and no identifier.
void CEvidZukaForm::RequireItem(CDataExchange* pDX, bool area)
{
    if (area)
        RequireInOrder(pDX, {kNazProstr, kIdeAnZdroje, kMnoPol, kPlocha},
                       {{kNazProstr, kCapNazProstr}, {kMnoPol, kCapMnozstvi}, {kPlocha, kCapPlochaPolZuka}});
    else
        RequireInOrder(pDX, {kNazProstr, kIdeAnZdroje, kMnoPol},
                       {{kNazProstr, kCapNazProstr}, {kMnoPol, kCapMnozstvi}});
}

// True means that saving may go on, also when there is nothing to prepare: no item, an identifier
// already present or an empty quantity. False is returned only if no identifier could be assigned.
bool CEvidZukaForm::PrepareNewResource()
{
    CRsAnZdrojeProstr* resource = m_pItem ? m_pItem->m_pAnZdroje.get() : nullptr;
    const auto* document = dynamic_cast<const CRsEvidDokl*>(GetRecordset());
    // The resource is null whenever m_pItem is, so the test at the front protects the access to
    // the item's quantity at the end.
    if (!resource || !document || !resource->m_strIdeAnZdroje.isEmpty() || m_pItem->m_strMno.isEmpty())
        return true;
    if (resource->m_nUzlu <= 0)
        resource->m_nUzlu = QelOwnNode();
    resource->AssignIdentifier();
    if (resource->m_strIdeAnZdroje.isEmpty())
        return false;
    // The new resource takes over the document's organisation and unit. The organisation's name is
    // written in two places, because the unit has an organisation lookup of its own.
    if (resource->m_pOrg)
        resource->m_pOrg->m_strNazOrg = document->m_strNazOrg1;
    if (resource->m_pOrgStrukt) {
        resource->m_pOrgStrukt->m_strNazOrgStrukt = document->m_strNazOrgStrukt1;
        if (resource->m_pOrgStrukt->m_pOrg)
            resource->m_pOrgStrukt->m_pOrg->m_strNazOrg = document->m_strNazOrg1;
    }
    return true;
}

// Compares the owner recorded for the resource with the one chosen in the form. Nothing is checked
// without an identifier or when both owner fields are empty, and an identifier not yet on record
// passes too.
bool CEvidZukaForm::CheckResourceOwner(const QString& documentWord)
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    const QString oss = text(kNazOrgOss);
    const QString unit = text(kNazOrgOjOss);
    const QString identifier = text(kIdeAnZdroje);
    if ((oss.isEmpty() && unit.isEmpty()) || identifier.isEmpty())
        return true;
    // A separate recordset does the search, so the form's own position and edits are not
    // disturbed.
    CRsAnZdroje resources(GetRecordset()->GetDatabase());
    resources.Initialize();
    ResourcesUseLookup(resources.m_pOrg);
    ResourcesUseLookup(resources.m_pOrgStrukt);
    resources.RemoveUnusedLookups();
    const QString source = resources.GetSourceName();
    resources.SetFilter(source + QStringLiteral(".nUzlu = ") + QString::number(QelOwnNode()) + QStringLiteral(" AND ") +
                        source + QStringLiteral(".KodTypu = 1 AND ") + source + QStringLiteral(".IdeAnZdroje = ") +
                        SqlTextLiteral(identifier));
    if (!resources.Open())
        return false;
    if (resources.IsEOF())
        return true;
    // The names are copied before Close, as the comparisons and the message still need them.
    const QString ownOss = resources.m_pOrg->m_strNazOrg;
    const QString ownUnit = resources.m_pOrgStrukt->m_strNazOrgStrukt;
    resources.Close();
    // Returns false after the warning, so the callers can report and refuse in a single statement.
    const auto refuse = [&](const QString& kind, const QString& own, const QString& chosen) {
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("Zdroj prostředku '") + identifier +
                                                 QStringLiteral("' je evidován pro ") + kind + QStringLiteral(" '") +
                                                 own + QStringLiteral("'.\n\nNelze ho proto vložit do ") +
                                                 documentWord + QStringLiteral(" určeného pro ") + kind +
                                                 QStringLiteral(" '") + chosen + QStringLiteral("' !"));
        return false;
    };
    // A resource without a recorded owner fits everywhere. One kept for "X" is refused when the
    // form says "Y", and the organisation is compared before the unit, so at most one warning
    // appears.
    if (!ownOss.isEmpty() && ownOss != oss)
        return refuse(QStringLiteral("OSS"), ownOss, oss);
    if (!ownUnit.isEmpty() && ownUnit != unit)
        return refuse(QStringLiteral("OJ OSS"), ownUnit, unit);
    return true;
}

bool CEvidZukaForm::CanAddNew()
{
    return m_commands.CanAddNew(CBaseForm::CanAddNew());
}

// Editing follows the same rule as adding: where a branch may only view and delete, it cannot edit
// either.
bool CEvidZukaForm::IsEditable()
{
    return m_commands.CanAddNew(CBaseForm::IsEditable());
}

// The own-node test is added to the base form's answer before the shared rule weighs completeness
// and branch.
bool CEvidZukaForm::CanDelete()
{
    return m_commands.CanDelete(CBaseForm::CanDelete() && IsOwnNodeRecord());
}

// An empty field has nothing to look up, so only filled means and resource fields ask for the
// check.
bool CEvidZukaForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazProstr || nCtrlId == kIdeAnZdroje) && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

// The shared refusal comes first, so on a complete document the base form is not asked about the
// means and resource pickers.
bool CEvidZukaForm::PrepareLookup(int nPickerId)
{
    return m_commands.PrepareLookup(nPickerId) && CBaseForm::PrepareLookup(nPickerId);
}

// A record arriving while not saving is treated as a pick and offered to the shared commands.
bool CEvidZukaForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (!bSave && pValue && GetRecordset()) {
        // The condition tests whether there is an answer, not its value: a refused pick returns
        // false here and does not continue to the base form.
        if (const std::optional<bool> taken = m_commands.TakePick(nCtrlId, pValue))
            return *taken;
    }
    return CBaseForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Shared commands need a recordset; without one, or for an unknown id, the base form gets the
// command with its argument.
bool CEvidZukaForm::OnCommand(int nId, qintptr argument)
{
    if (GetRecordset() && m_commands.OnCommand(nId))
        return true;
    return CBaseForm::OnCommand(nId, argument);
}
