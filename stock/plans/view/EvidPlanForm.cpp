/*
 * Holds the behaviour shared by the receipt and issue plan forms: who may edit a plan, what a
 * change does to its sent flag and prices, and how picked rows become plan texts. A pick enters
 * through ExchangeSingleControl, which starts editing and then calls one of the Take functions.
 * These write the record's fields first and show the affected controls afterwards, so they rely on
 * a recordset being present and editing having begun. Rows that carry only keys to other tables
 * are read again with their lookups before their names are copied.
 */
#include "stock/plans/view/EvidPlanForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "measures/RsUdal.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEdit.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/plans/view/EvidPlanFormDecl.h"
#include "stock/view/StockControlIds.h"

// The base class gets the kind by comparing the parameter, because m_nKind is not yet set while
// the base is being constructed. Whether the node governs is settled once here, and is false when
// there are no parameters, so a form keeps its answer for its whole life.
CEvidPlanForm::CEvidPlanForm(long kind)
    : CEntityForm(EvidPlanFormDecl(kind == CRsEvidPlan::kReceipt)), m_nKind(kind),
      m_bGoverning(QelGetParam() && QelGetParam()->IsGoverningNode(m_context.CurNode))
{
    // The pairs run from leader to follower, and their direction differs between the two kinds, so
    // the kind must already be stored when IsReceipt is asked.
    for (const auto& [leader, follower] : EvidPlanDependants(IsReceipt()))
        ZyrLinkControls(GetControl(leader), GetControl(follower), EZyrControlLink::Dependent);
    // The lookups offer the rows of the node the plan is for.
    auto* node = dynamic_cast<CZyrComboBox*>(GetControl(kGidUzlu));
    // One list serves both forms. The cast skips a control that is absent or of another class,
    // such as the store, which the issue plan declares as a plain read-only field.
    for (const int id : {kNazProstr, kIdeAnZdroje, kNazAnZdroje, kEvidSklad, kIdeSmlouvy, kNazOrgZdrPlan,
                         kNazOrgStruktZdrPlan, kNazOrgOchrPlan, kNazOrgDoklPlan, kNazOsoby1, kNazOsoby3, kNazOsoby4})
        if (auto* edit = dynamic_cast<CQelEdit*>(GetControl(id)))
            edit->SetNodeCombo(node);
}

QString CEvidPlanForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

void CEvidPlanForm::OnRecordShown()
{
    // The base class shows the record first, and the computed type is written over its control
    // afterwards. Record() is used only once a recordset is known to exist.
    CEntityForm::OnRecordShown();
    if (GetRecordset())
        ZyrSetWindowText(GetControl(kTypEvidPlan), Record().m_varTyp);
}

bool CEvidPlanForm::IsEditable()
{
    // The general conditions come first, so Record() below is reached only with a recordset whose
    // row belongs to this node.
    if (!CEntityForm::IsEditable() || !GetRecordset() || !IsOwnNodeRecord())
        return false;
    const CRsEvidPlan& plan = Record();
    const long type = plan.m_nTypEvidPlan;
    // The type has to match the node exactly in both directions: a central plan opened on an
    // ordinary node stays closed, and so does a local plan opened on a governing one.
    if (type != (m_bGoverning ? CTypEvidPlan::kCentral : CTypEvidPlan::kLocal))
        return false;
    // A plan taken over from a decision is the governing node's to change.
    return m_bGoverning || IsReceipt() || plan.m_strJeBortek != QLatin1String("A");
}

void CEvidPlanForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    if (!GetRecordset())
        return;
    // A changed plan is sent again. Only its flag is shown anew: the key that began the editing stays typed.
    Record().SetText(Record().m_strJeZasl, QStringLiteral("N"));
    ShowRecordValues({kJeZasl});
}

bool CEvidPlanForm::OnControlCommitted(int nCtrlId)
{
    // A value the base class refuses ends here, before it can reach the prices.
    if (!CEntityForm::OnControlCommitted(nCtrlId))
        return false;
    // The total follows the quantity and the unit price, and a total typed sets the unit price.
    if ((nCtrlId == kCenCelkPol || nCtrlId == kMnoPlan) && GetRecordset()) {
        // One recalculation serves both fields. Both prices are shown again, since either may have
        // come out differently.
        Record().RecalcPrices();
        ShowRecordValues({kCenJednPresn, kCenCelkPol});
    }
    return true;
}

// Brings the form into an editing state before a pick is written. BeginEdit is called only from
// browsing; a form already editing or adding goes straight on, and a refusal gives false, so the
// caller writes nothing.
bool CEvidPlanForm::StartEditing()
{
    return GetRecordset() && (GetState() != kBrowse || BeginEdit());
}

// Rows know their node by number while the plan stores its GUID, so the number is translated here.
// A node that is zero, negative or without a GUID leaves the plan's present node as it is.
void CEvidPlanForm::TakeNode(long node)
{
    CQelParam* param = QelGetParam();
    if (!param || node <= 0)
        return;
    const QString guid = param->GetNodeGuid(node);
    if (guid.isEmpty())
        return;
    Record().SetText(Record().m_strGidUzlu, guid);
    ShowRecordValues({kGidUzlu});
}

// Copies the means and its codes as texts. A lookup that is null writes an empty text, so no code
// of the means chosen before stays beside the new name. The result is true in every case, which
// lets the caller chain it after StartEditing.
bool CEvidPlanForm::TakeMeans(const CRsProstr& means)
{
    CRsEvidPlan& plan = Record();
    plan.SetText(plan.m_strNazProstr, means.m_strNazProstr);
    plan.SetText(plan.m_strNazTypuProstr, means.m_pTypy ? means.m_pTypy->m_strNazTypu : QString());
    plan.SetText(plan.m_strIdeMJ, means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString());
    plan.SetText(plan.m_strIdeNd, means.m_pNd ? means.m_pNd->m_strIdeNd : QString());
    plan.SetText(plan.m_strIdeNomen, means.m_pNomen ? means.m_pNomen->m_strIdeNomen : QString());
    plan.SetText(plan.m_strIdeCzCpa, means.m_pCzCpa ? means.m_pCzCpa->m_strIdeCzCpa : QString());
    plan.SetText(plan.m_strKodSkp, means.m_pSkp ? means.m_pSkp->m_strKodSkp : QString());
    plan.SetText(plan.m_strJkpov, means.m_strJkpov);
    ShowRecordValues({kNazProstr, kTypProstr, kIdeMJ, kIdeNd, kIdeNomen, kIdeCzCpa, kKodSkp, kJkpov});
    TakeNode(means.m_nUzlu);
    return true;
}

// Expects the lookups of both parties to have been read with the contract, which both callers
// arrange before opening it. On a receipt the provider becomes the organisation on the document
// and the receiver the keeper; on an issue the two change places. The node is left to the caller.
void CEvidPlanForm::TakeContract(const CRsSmlouvy& contract)
{
    CRsEvidPlan& plan = Record();
    const QString providing = contract.m_pOrgPosk ? contract.m_pOrgPosk->m_strNazOrg : QString();
    const QString receiving = contract.m_pOrgPrij ? contract.m_pOrgPrij->m_strNazOrg : QString();
    plan.SetText(plan.m_strIdeSmlouvy, contract.m_strIdeSmlouvy);
    // A receipt comes from the contract's provider to its receiver; an issue goes the other way.
    plan.SetText(IsReceipt() ? plan.m_strNazOrgDokl : plan.m_strNazOrgOchr, providing);
    plan.SetText(IsReceipt() ? plan.m_strNazOrgOchr : plan.m_strNazOrgDokl, receiving);
    ShowRecordValues({kIdeSmlouvy, kNazOrgDoklPlan, kNazOrgOchrPlan});
}

// Reads the resource again by its key, with its lookups, and copies it into the plan. When no row
// is found it returns false before any plan field has been touched.
bool CEvidPlanForm::TakeResource(long key)
{
    CRsAnZdrojeProstr resource(Record().GetDatabase());
    // Initialize comes before the lookup pointers are used, and the lookups are marked as used
    // before Open, so that the query brings their columns.
    resource.Initialize();
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{resource.m_pProstr, resource.m_pOrg, resource.m_pOrgStrukt,
                                               resource.m_pSmlouvy, resource.m_pEvidSklady, resource.m_pUcelUziti})
        if (lookup)
            lookup->SetUsed();
    // The loop above marks only the resource's direct lookups. The means has code lookups of its
    // own that TakeMeans reads, so they are marked one level deeper.
    if (CRsProstr* means = resource.m_pProstr) {
        for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{
                 means->m_pTypy, means->m_pMJ, means->m_pNd, means->m_pNomen, means->m_pCzCpa, means->m_pSkp})
            if (code)
                code->SetUsed();
    }
    // TakeContract needs the names of both parties, which also lie one level below the resource.
    if (CRsSmlouvy* contract = resource.m_pSmlouvy) {
        for (CZyrRecordset* org : std::initializer_list<CZyrRecordset*>{contract->m_pOrgPosk, contract->m_pOrgPrij})
            if (org)
                org->SetUsed();
    }
    resource.SetKeyFilter(key);
    if (!resource.Open() || resource.IsEOF())
        return false;
    CRsEvidPlan& plan = Record();
    plan.SetText(plan.m_strIdeAnZdroje, resource.m_strIdeAnZdroje);
    plan.SetText(plan.m_strNazAnZdroje, resource.m_strNazAnZdroje);
    plan.SetText(plan.m_strIdeUcelUziti, resource.m_pUcelUziti ? resource.m_pUcelUziti->m_strIdeUcelUziti : QString());
    QString group;
    // The resource holds only the key of its inventory group, so the name is read by a query of
    // its own. Without a positive key, or without a row, the plan's group becomes empty.
    if (ZyrIsSetKey(resource.m_nEvidInventSkup) && resource.m_nEvidInventSkup > 0) {
        CRsEvidInventSkup groups(plan.GetDatabase());
        groups.SetKeyFilter(resource.m_nEvidInventSkup);
        if (groups.Open() && !groups.IsEOF())
            group = groups.m_strNazEvidInventSkup;
    }
    plan.SetText(plan.m_strNazEvidInventSkup, group);
    plan.SetText(plan.m_strIdeEvidSkladu,
                 resource.m_pEvidSklady ? resource.m_pEvidSklady->m_strIdeEvidSkladu : QString());
    if (resource.m_pSmlouvy)
        TakeContract(*resource.m_pSmlouvy);
    plan.SetText(plan.m_strNazOrgZdr, resource.m_pOrg ? resource.m_pOrg->m_strNazOrg : QString());
    plan.SetText(plan.m_strNazOrgStruktZdr,
                 resource.m_pOrgStrukt ? resource.m_pOrgStrukt->m_strNazOrgStrukt : QString());
    plan.SetText(plan.m_strPodpol, resource.m_strPodpol);
    plan.SetText(plan.m_strPartie, resource.m_strPartie);
    plan.SetText(plan.m_strSarze, resource.m_strSarze);
    plan.m_nCenIndex = resource.m_nCenIndex;
    // An unset index is stored as null, so that the marker for an unset number is not kept as a
    // real price index.
    plan.SetFieldNull(&plan.m_nCenIndex, !ZyrIsSetKey(resource.m_nCenIndex));
    // For a resource with 40 pieces in stock, an issue plan starts at 40 and a receipt plan at 1.
    // The total copied below is the one for the whole stock, which is why it has to be
    // recalculated for the plan's own quantity.
    plan.SetText(plan.m_strMno, IsReceipt() ? QStringLiteral("1") : resource.m_strMnoUct);
    plan.SetText(plan.m_strCenJednPresn, resource.m_strCenJednPresn);
    plan.SetText(plan.m_strCenCelk, resource.m_strCenUctCelk);
    // The plan's total is its quantity at the resource's price, as its save computes it.
    plan.RecalcPrices();
    ShowRecordValues({kIdeAnZdroje, kNazAnZdroje, kIdeUcelUziti, kInventSkup, kEvidSklad, kNazOrgZdrPlan,
                      kNazOrgStruktZdrPlan, kPodpol, kPartie, kIdeVerKp, kCenIndex, kMnoPlan, kCenJednPresn,
                      kCenCelkPol});
    if (resource.m_pProstr)
        TakeMeans(*resource.m_pProstr);
    // The resource's node is taken last, because TakeMeans has just set the node of the means. The
    // resource's node wins where it has a GUID; otherwise the one from the means stays.
    TakeNode(resource.m_nUzlu);
    return true;
}

// Handles the picks that fill several plan fields at once and leaves the rest to the base class. A
// true result means that the pick was taken.
bool CEvidPlanForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Saving, a null row and a form without a recordset are left to the base class, so the cases
    // below can use both the row and Record().
    if (bSave || !pValue || !GetRecordset())
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickProstr:
        if (auto* means = dynamic_cast<CRsProstr*>(pValue))
            return StartEditing() && TakeMeans(*means);
        break;
    case kPickIdeProstr:
    case kPickNazProstr:
        // Only the key of the picked row is used, and TakeResource reads the rest. Picking by
        // identifier and picking by name therefore give the same result.
        if (auto* resource = dynamic_cast<CRsAnZdroje*>(pValue))
            return StartEditing() && TakeResource(resource->m_nAnZdroje);
        break;
    case kPickSmlouvy:
        if (auto* contract = dynamic_cast<CRsSmlouvy*>(pValue); contract && StartEditing()) {
            // The picked row may lack the parties' lookups: they are read with it.
            CRsSmlouvy read(contract->GetDatabase());
            read.Initialize();
            for (CZyrRecordset* org : std::initializer_list<CZyrRecordset*>{read.m_pOrgPosk, read.m_pOrgPrij})
                if (org)
                    org->SetUsed();
            read.SetKeyFilter(contract->m_nSmlouvy);
            // The plan's fields are still unchanged at this point, though editing has already
            // started.
            if (!read.Open() || read.IsEOF())
                return false;
            TakeContract(read);
            TakeNode(read.m_nUzlu);
            return true;
        }
        break;
    case kPickNazOrgStruktZdr:
        if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pValue); unit && StartEditing()) {
            CRsEvidPlan& plan = Record();
            CRsOrg org(unit->GetDatabase());
            org.SetKeyFilter(unit->m_nOrg);
            // The unit knows its organisation only by key while the plan keeps the name, so the
            // name is read here. Both texts are set together, so the plan does not pair a unit
            // with the organisation of an earlier pick.
            plan.SetText(plan.m_strNazOrgZdr, org.Open() && !org.IsEOF() ? org.m_strNazOrg : QString());
            plan.SetText(plan.m_strNazOrgStruktZdr, unit->m_strNazOrgStrukt);
            ShowRecordValues({kNazOrgZdrPlan, kNazOrgStruktZdrPlan});
            TakeNode(unit->m_nUzlu);
            return true;
        }
        break;
    case kPickNazOsoby1:
    case kPickNazOsoby3:
    case kPickNazOsoby4:
        if (auto* person = dynamic_cast<CRsOsoby*>(pValue); person && StartEditing()) {
            CRsEvidPlan& plan = Record();
            // The full name is composed before it is read below, and for the first person the
            // functions likewise.
            person->ComposeFullName();
            if (nCtrlId == kPickNazOsoby1) {
                person->ComposeFunctions();
                plan.SetText(plan.m_strNazOsoby1, person->m_varJmenoPlne);
                plan.SetText(plan.m_strNazFunkce1, person->GetFunctionsText());
                ShowRecordValues({kNazOsoby1, kNazFunkce1});
            } else {
                // The third and fourth persons have no function field in the plan, so a name is
                // enough. The reference selects the field to write, and showing both controls
                // again leaves the other one's value as it was.
                QString& name = nCtrlId == kPickNazOsoby3 ? plan.m_strNazOsoby3 : plan.m_strNazOsoby4;
                plan.SetText(name, person->m_varJmenoPlne);
                ShowRecordValues({kNazOsoby3, kNazOsoby4});
            }
            return true;
        }
        break;
    case kPickEvidUdalPlan:
        // An event sets only its number and name; the plan's node stays.
        if (auto* event = dynamic_cast<CRsUdal*>(pValue); event && StartEditing()) {
            CRsEvidPlan& plan = Record();
            plan.SetText(plan.m_strIdeEvidUdal, event->m_strIdeEvidUdal);
            plan.SetText(plan.m_strNazEvidUdal, event->m_strNazEvidUdal);
            ShowRecordValues({kIdeEvidUdal, kNazEvidUdal});
            return true;
        }
        break;
    default:
        break;
    }
    const bool taken = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // The stores and organisations picked name the node the plan is for.
    if (taken && (nCtrlId == kPickEvidSkladuPlan || nCtrlId == kPickNazOrgZdr || nCtrlId == kPickNazOrgOchr ||
                  nCtrlId == kPickNazOrgDokl)) {
        // The node is read from the common base record, since the four pickers deliver stores as
        // well as organisations.
        if (auto* row = dynamic_cast<CRsBase*>(pValue))
            TakeNode(row->m_nUzlu);
    }
    return taken;
}
