#include "sheets/view/means/ExcelTableQelZdroje.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"

void CExcelTableQelZdroje::AddColumnsToFetch()
{
    FetchWithUnitName();
}

std::optional<CExcelTableQelZdroje::SRowMatch> CExcelTableQelZdroje::GetRowMatch()
{
    return ResourceKeyMatch(Cell("IdeAnZdroje"));
}

void CExcelTableQelZdroje::UseSharedLookups(CRsAnZdroje& set) const
{
    set.SkipNazAnZdrojeUniqueKey();
    UseFoundOrMade(*set.m_pSkupiny);
    UseOrgByName(*set.m_pOrg);
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    UseFoundOrMade(unit);
    unit.SetAutoRootUnit(true);
    UseOrgByName(*unit.m_pOrg);
    // The resource's own organisation is "Org".
    unit.m_pOrg->SetSourceName(QStringLiteral("OrgJedn"));
    UseOrgByName(*set.m_pOrgZpr);
    UseFoundOrMade(*set.m_pSmlouvy);
}

void CExcelTableQelZdroje::SetUnit(CRsAnZdroje& set)
{
    const CZyrMsExcelColumn* org = Cell("Org.NazOrg");
    const CZyrMsExcelColumn* code = Cell("WbsOrgStrukt");
    const CZyrMsExcelColumn* treeName = Cell("varNazOrgStruktTree");
    if (!IsCellFilled(treeName))
        return;
    if (!IsCellFilled(org))
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název organizační jednotky.\nNení ale vyplněn název organizace."));
    if (!IsCellFilled(code))
        ZyrThrowDbError(QStringLiteral("Byl vyplněn název organizační jednotky.\nNení ale vyplněn hierarchický kód."));
    CRsOrgStrukt& unit = *set.m_pOrgStrukt;
    GetCellText(unit.m_pOrg->m_strNazOrg, org);
    // Only the found unit's parent is of use: the unit itself is found by its name under it.
    FindOrgStruktByWbsInOrg(org, code);
    // The row names the unit anew: the parent of the unit read before is not this one's.
    unit.m_nOrgStruktVys = kPseudoNullLong;
    FindOrgStruktByWbs(unit.m_nOrgStruktVys, code, unit);
    SetFieldTextTrimmed(unit.m_strNazOrgStrukt, treeName);
}
