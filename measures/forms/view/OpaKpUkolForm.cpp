/*
 * Edits one task of a plan together with the means and forces it requires. The mode is fixed at
 * construction: with a solver in the context the form also handles forces in action and actual
 * times, otherwise the procedure's processor is shown as owner. PrepareRecord builds the recordset
 * tree, in which each list of requirements has a separate sub-record for the row being edited, and
 * the other methods work through those row pointers. Picked or returned records arrive in
 * ExchangeSingleControl, which reloads the row's resource and redraws its fields. DoDataExchange
 * holds the checks made on a full save.
 */
#include "measures/forms/view/OpaKpUkolForm.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/RsAnPrj.h"
#include "measures/forms/view/OpaKpUkolFormDecl.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgZprEd.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"

#include <algorithm>
#include <array>

namespace {

using OpaKpUkolDecl::kProstrRow;
using OpaKpUkolDecl::kSilyRow;
using OpaKpUkolDecl::kSkuRow;

// Pairs of leader and follower. A resource can be entered by identifier or by name, so each
// follower is listed under both leaders; a new dependent field needs two entries, or it would keep
// an old value after a change of the other leader.
constexpr int kResourceFollowers[][2] = {
    {kIdeAnZdroje, kNazProstr},
    {kIdeAnZdroje, kNazOrgProstr},
    {kIdeAnZdroje, kIdeMJ},
    {kIdeAnZdroje, kIdeSkupinyProstr},
    {kIdeAnZdroje, kNazSkupinyProstr},
    {kIdeAnZdroje, kNazOrgStruktProstr},
    {kNazAnZdroje, kNazProstr},
    {kNazAnZdroje, kNazOrgProstr},
    {kNazAnZdroje, kIdeMJ},
    {kNazAnZdroje, kIdeSkupinyProstr},
    {kNazAnZdroje, kNazSkupinyProstr},
    {kNazAnZdroje, kNazOrgStruktProstr},
    {kIdeSily, kIdeSkupiny},
    {kIdeSily, kNazSkupiny},
    {kIdeSily, kNazOrg},
    {kIdeSily, kNazOrgStrukt},
    {kIdeSily, kNazFunkce},
    {kIdeSily, kPrijmeni},
    {kIdeSily, kJmeno},
    {kIdeSily, kIdeOsoby},
    {kNazSilyZdr, kIdeSkupiny},
    {kNazSilyZdr, kNazSkupiny},
    {kNazSilyZdr, kNazOrg},
    {kNazSilyZdr, kNazOrgStrukt},
    {kNazSilyZdr, kNazFunkce},
    {kNazSilyZdr, kPrijmeni},
    {kNazSilyZdr, kJmeno},
    {kNazSilyZdr, kIdeOsoby},
};

// The fields that show the record a linked form returns to its button.
constexpr std::pair<int, std::array<int, 3>> kLinkedReturns[] = {
    {kOrgProstrVice, {kNazOrgProstr}},
    {kProstrVice, {kNazProstr}},
    {kOrgVice, {kNazOrg}},
    {kOsobaVice, {kPrijmeni, kJmeno, kIdeOsoby}},
    {kOsobaSkuVice, {kPrijmeniMob, kJmenoMob, kIdeOsobyMob}},
};

// The resource of a requirement's row, found but never written from the task form.
CRsAnZdroje* PrepareResource(CRsAnHranyPoz& row, long kind, const QString& suffix)
{
    // Initialize runs before the resource lookup is taken from the row. The kind restricts the
    // resource to means or forces. The suffix keeps several resources in one form apart: "Sily"
    // gives the source name AnZdrojeSily, while the means pass an empty suffix and keep the
    // default name.
    row.Initialize();
    CRsAnZdroje* resource = row.m_pAnZdroje;
    QelUseLookups({resource});
    resource->SetKodTypu(kind);
    resource->SetLookupPolicy(EZyrLookupPolicy::Find);
    if (!suffix.isEmpty())
        resource->SetSourceName(QStringLiteral("AnZdroje") + suffix);
    return resource;
}

// Marks a lookup as used and gives it an alias, for instance Org with the suffix "Sku" becomes
// OrgSku. Without it the organisations of means, forces and forces in action would share one name,
// and a field's column could not tell them apart.
void NameLookup(CZyrRecordset* lookup, const QString& name, const QString& suffix)
{
    QelUseLookups({lookup});
    if (!suffix.isEmpty())
        lookup->SetSourceName(name + suffix);
}

long OwnNode()
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    // Without global parameters the node is 0.
    return parameters ? parameters->GetOwnNode() : 0;
}

bool IsKey(long key)
{
    // Both tests are needed: the first rejects the pseudo-null, the second 0 and negative numbers.
    return ZyrIsSetKey(key) && key > 0;
}

// Solver mode: the context names a solver; only the solver enters what actually happened.
bool IsSolverContext()
{
    return IsKey(QelGetContext().CurRes);
}

} // namespace

// The context is asked twice because the base class is constructed before m_bSolverMode, so the
// member cannot be read for the declaration. Both calls must give the same answer, or the controls
// would not fit the mode.
COpaKpUkolForm::COpaKpUkolForm()
    : CEntityForm(OpaKpUkolDecl::Declaration(IsSolverContext())), m_bSolverMode(IsSolverContext())
{
    for (const auto& [leader, follower] : kResourceFollowers)
        ZyrLinkControls(GetControl(leader), GetControl(follower), EZyrControlLink::Dependent);
    // For the means combo the inner loop yields kIdeAnZdroje and kNazAnZdroje, for the forces
    // combo kIdeSily and kNazSilyZdr. These links are of the kind Linked, unlike the Dependent
    // ones around them.
    for (const int combo : {kKodPozProstr, kKodPozSily})
        for (const int leader :
             {combo == kKodPozProstr ? kIdeAnZdroje : kIdeSily, combo == kKodPozProstr ? kNazAnZdroje : kNazSilyZdr})
            ZyrLinkControls(GetControl(leader), GetControl(combo), EZyrControlLink::Linked);
    ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(kTypProstr), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kNazAnZdroje), GetControl(kTypProstr), EZyrControlLink::Dependent);
}

// Defined here, where CRsAnPrj is a complete type, as deleting the main project requires.
COpaKpUkolForm::~COpaKpUkolForm() = default;

bool COpaKpUkolForm::PrepareRecord(CRsAnHrany& task)
{
    // A second pass over an open recordset would add the child lists and sub-records again.
    if (task.IsOpen())
        return true;
    // Read before anything else, since CanDelete and IsEditable later ask this object what the
    // opener permits.
    m_caller.Read(GetDocument());
    CZyrDatabase* database = task.GetDatabase();
    task.Initialize();
    CRsAnPrj* procedure = task.m_pAnPrj;
    QelUseLookups({procedure});
    // The task reads its procedure without the procedure's lookups; the header needs its owner, and the
    // owner's organisation an alias of its own, so that "Org" names the resource's one.
    if (m_bSolverMode && !procedure->m_pRes)
        procedure->m_pRes =
            procedure->AddLookup(&procedure->m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(database));
    // Added only when absent, so that an existing processor lookup is not doubled.
    if (!m_bSolverMode && !procedure->m_pZpr)
        procedure->m_pZpr =
            procedure->AddLookup(&procedure->m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(database));
    if (m_bSolverMode) {
        QelUseLookups({procedure->m_pRes, procedure->m_pRes->m_pOrg});
        procedure->m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    } else {
        QelUseLookups({procedure->m_pZpr, procedure->m_pZpr->m_pOrg});
        procedure->m_pZpr->m_pOrg->SetSourceName(QStringLiteral("OrgZpr"));
    }
    // Kept as a member because the task receives a bare pointer to it in solver mode; it has to
    // live as long as the task may use it. If the context measure cannot be read, preparation
    // fails here, before any list is created.
    m_pMainProject = std::make_unique<CRsAnPrj>(database);
    m_pMainProject->InitializeWithoutLookups();
    m_pMainProject->SetKeyFilter(m_context.CurAnPrj);
    if (!m_pMainProject->Open() || m_pMainProject->IsEOF())
        return false;
    // Saving a task of an event's solution marks the solution's plan as out of date.
    if (m_bSolverMode)
        task.SetProjectRecordset(m_pMainProject.get());

    // The means: each list has its rows, the row controls edit the current one.
    auto* means = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPoz_nAnHrany_Mf"),
                                std::make_unique<CRsAnHranyPoz>(database));
    // A separate recordset for the current row, with its own source name, so that the row
    // controls' columns are not confused with those of the list.
    auto meansRow = std::make_unique<CRsAnHranyPoz>(database);
    meansRow->SetSourceName(kProstrRow);
    CRsAnZdroje* meansResource = PrepareResource(*meansRow, CRsAnZdroje::kMeans, QString());
    CRsProstr* item = meansResource->m_pProstr;
    QelUseLookups({meansResource->m_pOrg, meansResource->m_pOrgStrukt, meansResource->m_pSkupiny, item, item->m_pMJ});
    // Need or consumption: the task's kind and the means' type name the requirement.
    if (meansRow->m_pAnHrany)
        meansRow->m_pAnHrany->SetUsed();
    // The address is taken before the move: within one call the order in which arguments are
    // evaluated is not fixed, and the pointer could already be empty. Moving a unique_ptr leaves
    // the object where it is, so the address stays valid.
    long* meansOwner = &meansRow->m_nAnHrany;
    m_pProstrRow = task.AddSubRecord(means, std::move(meansRow), meansOwner, kIdeAnZdroje);
    m_pProstrList = new CPozProstrList(means);
    AddDetailList(m_pProstrList)->EmbedInForm(kProstrList);

    // The forces.
    const QString forces = QStringLiteral("Sily");
    // The list rows are of the Long variant, while the sub-record that edits the current row is a
    // plain CRsAnHranyPoz, as for the means.
    auto* forceRows = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPozSily_nAnHrany_Mf"),
                                    std::make_unique<CRsAnHranyPozLong>(database));
    auto forceRow = std::make_unique<CRsAnHranyPoz>(database);
    forceRow->SetSourceName(kSilyRow);
    CRsAnZdroje* forceResource = PrepareResource(*forceRow, CRsAnZdroje::kForces, forces);
    // Every lookup shown for the forces gets the same suffix as its resource, since the means
    // above already use the plain names.
    NameLookup(forceResource->m_pOsoby, QStringLiteral("Osoby"), forces);
    NameLookup(forceResource->m_pFunkce, QStringLiteral("Funkce"), forces);
    NameLookup(forceResource->m_pOrgStrukt, QStringLiteral("OrgStrukt"), forces);
    NameLookup(forceResource->m_pOrg, QStringLiteral("Org"), forces);
    NameLookup(forceResource->m_pSkupiny, QStringLiteral("Skupiny"), forces);
    // Taken before the move, for the same reason as with the means.
    long* forceOwner = &forceRow->m_nAnHrany;
    m_pSilyRow = task.AddSubRecord(forceRows, std::move(forceRow), forceOwner, kIdeSily);
    m_pSilyList = new CPozSilyList(forceRows);
    AddDetailList(m_pSilyList)->EmbedInForm(kSilyList);
    // Outside solver mode the rows of forces in action are never created, which is why later
    // methods test m_pSkuRow before using it.
    if (!m_bSolverMode)
        return true;

    // The forces in action, with their actual times.
    const QString action = QStringLiteral("Sku");
    auto* actionRows = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPozSku_nAnHrany_Mf"),
                                     std::make_unique<CRsAnHranyPozLong>(database));
    auto actionRow = std::make_unique<CRsAnHranyPoz>(database);
    actionRow->SetSourceName(kSkuRow);
    CRsAnZdroje* actionResource = PrepareResource(*actionRow, CRsAnZdroje::kForces, action);
    // The group is not aliased here, unlike for the forces above, so a group field for this row
    // would need its own call.
    NameLookup(actionResource->m_pOsoby, QStringLiteral("Osoby"), action);
    NameLookup(actionResource->m_pFunkce, QStringLiteral("Funkce"), action);
    NameLookup(actionResource->m_pOrgStrukt, QStringLiteral("OrgStrukt"), action);
    NameLookup(actionResource->m_pOrg, QStringLiteral("Org"), action);
    long* actionOwner = &actionRow->m_nAnHrany;
    m_pSkuRow = task.AddSubRecord(actionRows, std::move(actionRow), actionOwner, kDatZacFunkce);
    m_pSkuList = new CSkuSilyList(actionRows);
    AddDetailList(m_pSkuList)->EmbedInForm(kSkuList);
    return true;
}

void COpaKpUkolForm::OnInitialUpdate()
{
    // The owner is bound before the base's initial update, so that whatever it displays already
    // has a row behind it.
    if (auto* owner = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); owner && GetRecordset()) {
        CRsAnPrj* procedure = Record().m_pAnPrj;
        // The two owners have different types; the casts give both branches of the conditional the
        // common base type.
        CZyrRecordset* row = m_bSolverMode ? static_cast<CZyrRecordset*>(procedure->m_pRes)
                                           : static_cast<CZyrRecordset*>(procedure->m_pZpr);
        owner->Bind(GetContent(), kNazOwner, row);
        // The owner belongs to the procedure, edited in its form.
        owner->setReadOnly(true);
    }
    CEntityForm::OnInitialUpdate();
    // The main project is read once and never edited here.
    if (m_pMainProject) {
        // These two texts come from a recordset separate from the task's, so they are written to
        // the controls directly.
        ZyrSetWindowText(GetControl(kNazAnPrjHlv), m_pMainProject->m_strNazAnPrj);
        ZyrSetWindowText(GetControl(kIdeAnPrjHlv), m_pMainProject->m_strIdeAnPrj);
    }
    ZyrShowControl(GetControl(kKodStavu), m_bSolverMode);
}

void COpaKpUkolForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    if (!GetRecordset())
        return;
    if (m_bSolverMode) {
        // Recalculation precedes the reading of the planned start and finish, so that the texts do
        // not show values left from before.
        Record().RecalculateFields();
        const CZyrDateTime& start = Record().m_DatZacPrv;
        const CZyrDateTime& finish = Record().m_DatKonPrv;
        // The times as the time fields beside them show theirs; none for a plan without one.
        const auto time = [](const CZyrDateTime& value) {
            return value.FormatTime().isEmpty() ? QString() : value.FormatTimeField();
        };
        ZyrSetWindowText(GetControl(kPlanDatZac), start.FormatDate());
        ZyrSetWindowText(GetControl(kPlanDatZacHod), time(start));
        ZyrSetWindowText(GetControl(kPlanDatKon), finish.FormatDate());
        ZyrSetWindowText(GetControl(kPlanDatKonHod), time(finish));
    }
    // Runs in both modes, because the means row exists in both.
    ShowComputedTexts();
}

void COpaKpUkolForm::ShowComputedTexts()
{
    // The texts that the current requirements compute.
    if (m_pProstrRow) {
        // The text is a computed value and has to be recalculated before it is read. This also
        // holds after a resource is picked, when ExchangeSingleControl calls this method.
        m_pProstrRow->RecalculateFields();
        ZyrSetWindowText(GetControl(kNazChar), m_pProstrRow->m_varNazChar);
    }
    if (m_pSkuRow) {
        m_pSkuRow->RecalculateFields();
        ZyrSetWindowText(GetControl(kStavSku), m_pSkuRow->m_varNazKodStavu);
    }
}

bool COpaKpUkolForm::IsOwnNodeTask() const
{
    // With no global parameters the own node counts as 0, so only a task whose node is 0 would
    // match.
    return GetRecordset() && Record().m_nUzlu == OwnNode();
}

bool COpaKpUkolForm::CanDelete()
{
    // Both the base and the opener have to agree; neither can grant the right alone.
    return CEntityForm::CanDelete() && m_caller.MayDelete();
}

bool COpaKpUkolForm::CanAddNew()
{
    // The form serves existing tasks only, whatever the base or the opener would permit.
    return false;
}

bool COpaKpUkolForm::IsEditable()
{
    return CEntityForm::IsEditable() && m_caller.MayEdit();
}

bool COpaKpUkolForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeAnZdroje:
    case kNazAnZdroje:
    case kIdeSily:
    case kNazSilyZdr:
        // Only the identifier and name of a resource are checked against the code list, and an
        // empty field is left to the required-field checks.
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

QString COpaKpUkolForm::ControlText(int nId) const
{
    // Text of blanks alone counts as empty, and the checks for required values rely on this.
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

void COpaKpUkolForm::UpdateControlStates()
{
    // The base goes first, so that the rules below have the last word on the three controls.
    CEntityForm::UpdateControlStates();
    if (!m_bSolverMode || !GetRecordset())
        return;
    // Once the task started its delay is history; once it ended so is its duration.
    const bool editable = IsEditable();
    const bool started = !Record().m_DatZac.IsNullDate();
    const bool ended = !Record().m_DatKon.IsNullDate();
    // With a start but no end, the delay and the state are closed and the duration stays open;
    // with an end as well, all three are closed. With neither, all three follow the form's own
    // editability.
    for (const auto& [id, open] :
         {std::pair{kCasZpo, !started}, std::pair{kCasAkt, !ended}, std::pair{kKodStavu, !started && !ended}}) {
        if (QWidget* control = GetControl(id))
            control->setEnabled(editable && open);
    }
}

void COpaKpUkolForm::RefreshTimes()
{
    if (!GetRecordset())
        return;
    UpdateControlStates();
    // The derivation may change the state, duration and delay held in the record, so these three
    // are redrawn from it. The control states are updated once more afterwards, to match what the
    // record then holds.
    Record().DeriveStateFromActualDates();
    for (const int id : {kKodStavu, kCasAkt, kCasZpo})
        ShowRecordValue(id);
    UpdateControlStates();
}

void COpaKpUkolForm::CopyPlanToActual()
{
    if (!GetRecordset() || !m_bSolverMode)
        return;
    if (GetState() == kBrowse) {
        // The state is tested again after the command, because a delivered command does not prove
        // that editing began. If it did not, the record is left untouched.
        if (!IsEditable() || !ZyrSendCommand(this, kCmdBeginEdit) || GetState() == kBrowse)
            return;
    }
    // Only the record in memory changes; the copy is not saved here. A planned time that is null
    // makes the actual one null too.
    Record().m_DatZac = Record().m_DatZacPrv;
    Record().m_DatKon = Record().m_DatKonPrv;
    for (const int id : {kDatZacOpaKpUkol, kDatZacHod, kDatKon, kDatKonHod})
        ShowRecordValue(id);
    // Comes after the copy, since the state is derived from the new actual dates.
    RefreshTimes();
}

void COpaKpUkolForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The checks apply to a full save. Loading the controls, or exchanging a single one, must work
    // while other fields are still incomplete.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    const auto required = [&](int nId, int nCaptionId) {
        // The control is announced first, so that the check that follows is tied to it.
        pDX->PrepareCtrl(nId);
        DDV_Required(pDX, ControlText(nId), nCaptionId, GetControl(nId));
    };
    required(kNazAnHrany, kCapNazAnHrany);
    required(kIdeAnHrany, kCapIdeAnHrany);
    // A means resource typed by identifier names its catalogue item, else its name is needed; a quantity alone
    // names no resource, and the save would drop its row.
    if ((!ControlText(kIdeAnZdroje).isEmpty() && ControlText(kNazProstr).isEmpty()) ||
        (!ControlText(kMnoProstr).isEmpty() && ControlText(kIdeAnZdroje).isEmpty()))
        required(kNazAnZdroje, kCapNazAnZdroje);
    // Once a resource is named, its requirement needs a kind and a quantity. With all the means
    // fields empty nothing is asked, so a task without means can be saved.
    if (!ControlText(kIdeAnZdroje).isEmpty() || !ControlText(kNazAnZdroje).isEmpty()) {
        required(kKodPozProstr, kCapKodAnHranyPoz);
        required(kMnoProstr, kCapMno);
    }
    // Mirrors the rule for means, with the organisation in place of the catalogue item. A quantity
    // of 3 with no identifier, for instance, asks for the name.
    if ((!ControlText(kIdeSily).isEmpty() && ControlText(kNazOrg).isEmpty()) ||
        (!ControlText(kMnoSily).isEmpty() && ControlText(kIdeSily).isEmpty()))
        required(kNazSilyZdr, kCapNazAnZdroje);
    if (!ControlText(kIdeSily).isEmpty() || !ControlText(kNazSilyZdr).isEmpty()) {
        required(kKodPozSily, kCapKodAnHranyPoz);
        required(kMnoSily, kCapMnoPocetPrac);
    }
    // A requirement for a named person is one worker.
    if (!ControlText(kPrijmeni).isEmpty()) {
        pDX->PrepareCtrl(kMnoSily);
        bool whole = false;
        const long workers = ControlText(kMnoSily).toLong(&whole);
        // Text that is not a whole number becomes 0 and fails the range 1 to 1, just as "2" does;
        // only 1 passes.
        DDV_MinMaxLong(pDX, whole ? workers : 0, 1, 1);
    }
    if (!m_bSolverMode)
        return;
    if (!ControlText(kDatKon).isEmpty())
        required(kDatKonHod, kCapCasKonce);
    // The rules form a chain: an end date asks for its time, a recorded end asks for a start date,
    // and a start date asks for its time.
    if (!Record().m_DatKon.IsNullDate())
        required(kDatZacOpaKpUkol, kCapDatumZacatku);
    if (!ControlText(kDatZacOpaKpUkol).isEmpty())
        required(kDatZacHod, kCapCasZacatku);
}

bool COpaKpUkolForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    const bool taken = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // The rest concerns only a record coming in that the base has accepted; saving, a missing
    // record or a refusal ends here.
    if (bSave || !pValue || !taken)
        return taken;
    if (nCtrlId == kOsobaVice)
        TakePersonsOrganisation(dynamic_cast<const CRsOsoby*>(pValue));
    // A record that a linked form returns is shown in the fields of its kind.
    for (const auto& [command, fields] : kLinkedReturns) {
        if (command != nCtrlId)
            continue;
        // The arrays have three places, and unused ones are 0: the entry for kOrgVice holds
        // kNazOrg and two zeros, which are skipped.
        for (const int id : fields) {
            if (id)
                ShowRecordValue(id);
        }
        return taken;
    }
    auto* picked = dynamic_cast<CRsAnZdroje*>(pValue);
    if (!picked)
        return taken;
    CRsAnHranyPoz* row = nullptr;
    std::vector<int> shown;
    bool fromList = false;
    // The case settles which row receives the resource and which fields are redrawn. The two list
    // picks fall through to the button of the same row and differ only in fromList.
    switch (nCtrlId) {
    case kPickIdeProstr:
    case kPickNazProstr:
        fromList = true;
        [[fallthrough]];
    case kZdrojProstrVice:
        row = m_pProstrRow;
        shown = {kIdeAnZdroje,      kNazAnZdroje,      kNazProstr,          kNazOrgProstr, kIdeMJ,
                 kIdeSkupinyProstr, kNazSkupinyProstr, kNazOrgStruktProstr, kTypProstr,    kKodPozProstr};
        break;
    case kPickIdeSily:
    case kPickNazSily:
        fromList = true;
        [[fallthrough]];
    case kZdrojSilyVice:
        row = m_pSilyRow;
        shown = {kIdeSily,  kNazSilyZdr, kIdeSkupiny, kNazSkupiny, kNazOrg, kNazOrgStrukt, kNazFunkce,
                 kPrijmeni, kJmeno,      kIdeOsoby,   kJeVyk,      kJeRid,  kKodPozSily};
        break;
    case kUkolVice:
        row = m_pSkuRow;
        shown = {kIdeSku, kNazAnZdrojeSkup, kPrijmeniMob, kJmenoMob, kIdeOsobyMob};
        break;
    default:
        return taken;
    }
    // The row is null for kUkolVice outside solver mode.
    if (!row || !row->m_pAnZdroje)
        return taken;
    // The picked resource with what the page shows of it: its group, organisation, unit, person and item.
    CRsAnZdroje* resource = row->m_pAnZdroje;
    // An open lookup still holds the previous resource; it is closed so that it can be opened
    // again with the new key.
    if (resource->IsOpen())
        resource->Close();
    resource->SetKeyFilter(picked->m_nAnZdroje);
    if (!resource->Open() || resource->IsEOF())
        return taken;
    // The key is stored only after the resource was found, so a failed read does not leave the row
    // naming the picked one.
    row->m_nAnZdroje = picked->m_nAnZdroje;
    // A resource picked from its list is needed once, as one piece.
    if (fromList) {
        row->m_nKodAnHranyPoz = 1;
        row->m_strMno = QStringLiteral("1");
        // Only a list pick replaces the quantity, so only then is its control redrawn; a resource
        // returned by a linked form keeps the quantity already entered. fromList is never set for
        // forces in action, so two choices suffice.
        shown.push_back(row == m_pProstrRow ? kMnoProstr : kMnoSily);
    }
    for (const int id : shown)
        ShowRecordValue(id);
    // The computed texts depend on the row just changed, so they are renewed last.
    ShowComputedTexts();
    return taken;
}

void COpaKpUkolForm::TakePersonsOrganisation(const CRsOsoby* pPerson)
{
    // Works on the forces row only; the means and the forces in action are not touched.
    CRsAnZdroje* resource = m_pSilyRow ? m_pSilyRow->m_pAnZdroje.get() : nullptr;
    if (!pPerson || !resource || !resource->m_pOrg)
        return;
    // The person may have moved to another organisation in its form.
    resource->m_nOrg = pPerson->m_nOrg;
    CRsOrg* organisation = resource->m_pOrg;
    if (organisation->IsOpen())
        organisation->Close();
    // A person without an organisation gives the filter key 0. If no row can be read, the name is
    // cleared, so that the former organisation does not stay on the page.
    organisation->SetKeyFilter(IsKey(pPerson->m_nOrg) ? pPerson->m_nOrg : 0);
    if (!organisation->Open() || organisation->IsEOF())
        organisation->m_strNazOrg.clear();
    ShowRecordValue(kNazOrg);
}

void COpaKpUkolForm::OpenLinked(int nTemplateId, int nCtrlId, CZyrRecordset* pLinked,
                                std::initializer_list<int> shownBy)
{
    auto* linked = dynamic_cast<CRsBase*>(pLinked);
    // One filled field is enough to open the linked record. With an empty list all_of is true, so
    // nothing opens then either.
    if (!linked || std::all_of(shownBy.begin(), shownBy.end(), [this](int id) { return ControlText(id).isEmpty(); }))
        return;
    OpenLinkedInItsNode(nTemplateId, nCtrlId, linked);
}

void COpaKpUkolForm::OpenOrganisationStructure(CZyrRecordset* pResource)
{
    auto* resource = dynamic_cast<CRsAnZdroje*>(pResource);
    // Outside browsing the record has to be saved first, and a refused save leaves the form where
    // it is.
    if (!resource || (GetState() != kBrowse && !SaveRecord()))
        return;
    if (!IsKey(resource->m_pOrgStrukt->m_nOrg) && !IsKey(resource->m_nOrg))
        return;
    // The organisation of the unit takes precedence over the resource's own: with 0 for the unit
    // and 7 for the resource, 7 is used. The check above guarantees that one of them is a key.
    m_nNextOrg = IsKey(resource->m_pOrgStrukt->m_nOrg) ? resource->m_pOrgStrukt->m_nOrg : resource->m_nOrg;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(m_nNextOrg);
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

void COpaKpUkolForm::OpenSentTasks(int nTemplateId)
{
    // Needs a current row of forces in action with a key, so nothing happens outside solver mode
    // or on a row that has none yet.
    if (!m_pSkuRow || !IsKey(m_pSkuRow->m_nAnHranyPoz))
        return;
    // The context receives the key before the template opens, so that the opened list can find its
    // requirement.
    if (CQelParam* param = QelGetParam())
        param->SetCurOpaKpUkol(m_pSkuRow->m_nAnHranyPoz);
    OpenTemplate(nTemplateId, QString(), false);
}
