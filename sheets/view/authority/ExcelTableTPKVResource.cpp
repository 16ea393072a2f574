/*
 * Shared ground for sheets that write resources with their means, organisation, unit and
 * warehouse. NewResourceRecordset has to run first: it sets up the lookups and stores the kind
 * condition and the means pointer that GetRowMatch and GetMemoLookups use later. The Set methods
 * then empty a lookup and write the sheet's text into it, from which saving finds or adds the
 * linked row.
 */
#include "sheets/view/authority/ExcelTableTPKVResource.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"

// The kind condition limits the match to resources of the set's own kind, so the same identifier
// under another kind is not taken for this row.
std::optional<CExcelTableTPKVResource::SRowMatch> CExcelTableTPKVResource::GetRowMatch()
{
    // The identifier "Ident.zdr.".
    return SRowMatch{.within = SqlAnd(NodeCondition(), m_strKindCondition),
                     .column = m_pRecordset->GetSourceName() + QStringLiteral(".IdeAnZdroje"),
                     .value = ValueOf(Cell("IdeAnZdroje"))};
}

QString CExcelTableTPKVResource::GetRecordCondition()
{
    // The length is checked before the base class makes its condition for the record.
    CheckLength(ValueOf(Cell("IdeAnZdroje")), *m_pRecordset, QStringLiteral("IdeAnZdroje"));
    return CExcelTableTPKVStockList::GetRecordCondition();
}

std::vector<CZyrRecordset*> CExcelTableTPKVResource::GetMemoLookups()
{
    // The pointer is not owned here: it leads into the set made by NewResourceRecordset and is
    // good only while that set lives.
    return {m_pMeans};
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableTPKVResource::NewResourceRecordset(bool owners)
{
    auto set = NewSet();
    m_strKindCondition = set->GetBaseFilter();
    CRsAnZdroje& resources = *set;
    // The means and the codes are the catalogue's and the code lists': linked or added, and a
    // means found by its name takes the sheet's values; deleting a resource leaves them.
    CRsProstr& means = *resources.m_pProstr;
    m_pMeans = &means;
    means.SetUsed();
    means.Initialize();
    means.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    UseFoundOrMade(*means.m_pMJ);
    // SetOrganisation, SetUnit and SetWarehouse write into the lookups set up here, so a sheet
    // that calls them must pass true.
    if (owners) {
        UseOrgByName(*resources.m_pOrg);
        CRsOrgStrukt& unit = *resources.m_pOrgStrukt;
        unit.SetUsed();
        unit.Initialize();
        unit.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
        // A unit saved without a parent hangs under its organisation's root unit.
        unit.SetAutoRootUnit(true);
        UseOrgByName(*unit.m_pOrg);
        // The unit's organisation joins the same table as the resource's own one.
        unit.m_pOrg->SetSourceName(QStringLiteral("OrgJedn"));
        // Comes after the unit's organisation is put to use, or that join would be dropped with
        // the unused ones.
        unit.RemoveUnusedLookups();
        UseFoundOrMade(*resources.m_pSklady);
    }
    return set;
}

void CExcelTableTPKVResource::SetMeansByName(CRsAnZdroje& set, const CZyrMsExcelColumn* name)
{
    // A row without a name leaves the resource's means as it was.
    if (ValueOf(name).isEmpty())
        return;
    CRsProstr& means = *set.m_pProstr;
    ResetLookup(set.m_nProstr, means);
    ResetLookup(means.m_nMJ, *means.m_pMJ);
    // The unit comes from the means' name, not from a cell of the row, and must be set after the
    // reset above has emptied it.
    means.m_pMJ->m_strIdeMJ = CatalogueUnit(ValueOf(name));
    means.m_strNazProstr = ValueOf(name);
    CheckLength(means.m_strNazProstr, means, QStringLiteral("NazProstr"));
}

void CExcelTableTPKVResource::SetOrganisation(CRsAnZdroje& set, const CZyrMsExcelColumn* org, bool checked)
{
    CRsOrg& orgs = *set.m_pOrg;
    // The reset happens even for an empty cell, so unlike the means or the warehouse, an empty
    // name takes the organisation away from the resource.
    ResetLookup(set.m_nOrg, orgs);
    if (checked)
        SetTrimmedText(orgs.m_strNazOrg, org, orgs);
    else
        orgs.m_strNazOrg = ValueOf(org);
}

void CExcelTableTPKVResource::SetUnit(CRsAnZdroje& set, const CZyrMsExcelColumn* org, const CZyrMsExcelColumn* code,
                                      const CZyrMsExcelColumn* treeName, bool checked)
{
    // The unit's name decides whether the row has a unit at all: a code without a name is ignored,
    // while a name without an organisation or a code is an error. The checks come before the
    // resets, so a refused row has not changed the set.
    if (ValueOf(treeName).isEmpty())
        return;
    if (ValueOf(org).isEmpty())
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název organizační jednotky.\nNení ale vyplněn název organizace."));
    if (ValueOf(code).isEmpty())
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název organizační jednotky.\nNení ale vyplněn hierarchický kód."));
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    ResetLookup(set.m_nOrgStrukt, unit);
    ResetLookup(unit.m_nOrg, *unit.m_pOrg);
    if (checked)
        SetTrimmedText(unit.m_pOrg->m_strNazOrg, org, *unit.m_pOrg);
    else
        unit.m_pOrg->m_strNazOrg = ValueOf(org);
    // The unit of that code, when the organisation has one, is the one the row names.
    if (const long key = FindOrgStruktByWbsInOrg(org, code).toLong(); ZyrIsSetKey(key))
        set.m_nOrgStrukt = key;
    // The old parent is dropped before the hierarchical code is used to look for the new one. If
    // it stays unset, the automatic root unit chosen in NewResourceRecordset applies.
    unit.m_nOrgStruktVys = kPseudoNullLong;
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, code, unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, treeName);
}

void CExcelTableTPKVResource::SetWarehouse(CRsAnZdroje& set, const CZyrMsExcelColumn* name)
{
    // An empty name keeps the warehouse that the resource already has.
    if (ValueOf(name).isEmpty())
        return;
    CRsSklady& warehouse = *set.m_pSklady;
    ResetLookup(set.m_nSkladu, warehouse);
    GetCellText(warehouse.m_strNazSkladu, name);
}
