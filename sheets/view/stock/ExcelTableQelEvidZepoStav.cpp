/*
 * Brings register quantities and prices from a worksheet into resources of means and exports them
 * again. GetRowMatch ties a row to its resource, CreateSet says which related records may be found
 * or made, and Store applies the cells. A column bound to a member in GetColumns overwrites that
 * member through ReadCells; an unbound one takes effect only through the fill calls in Store.
 * Binding a column therefore changes its rule from filling a gap to replacing the value.
 */
#include "sheets/view/stock/ExcelTableQelEvidZepoStav.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

const CExcelTableQelEvidZepoStav::Columns& CExcelTableQelEvidZepoStav::GetColumns() const
{
    using Resource = CRsAnZdroje;
    // The register's figures replace the resource's; every other value only fills what it lacks,
    // by the sheet's own rules.
    static const Columns columns{
        Column::Field("IdeAnZdroje", "Ident.zdr.", 110).Mandatory().Text(&Resource::m_strIdeAnZdroje),
        Column::Field("NazAnZdroje", "Název zdroje", 350),
        Column::Field("IdeEvidSkladu", "Evidenční sklad", 100),
        Column::Field("Podpol", "Podpol.", 60),
        Column::Field("Partie", "Partie", 60),
        Column::Field("Sarze", "Šarže", 60),
        Column::Field("CenIndex", "C.index", 60).Right().Long(&Resource::m_nCenIndex),
        Column::Field("Nomen.IdeNomen", "Nomenklatura", 100),
        Column::Field("NazProstr", "Název prostředku", 300).Mandatory(),
        Column::Field("MJ.IdeMJ", "MJ", 30).Mandatory(),
        Column::Field("MnoZepo", "Množství ZEPO", 90).Mandatory().Right().Decimal(&Resource::m_strMnoZepo),
        Column::Field("CenZepoCelk", "Cena ZEPO", 90).Mandatory().Right().Decimal(&Resource::m_strCenZepoCelk),
        Column::Field("CzCpa.IdeCzCpa", "CZ-CPA", 100),
        Column::Field("Skp.KodSkp", "SKP", 100),
        Column::Field("Jkpov", "JKPOV", 100),
        Column::Field("NazEvidInventSkup", "Inventurní skupina", 120),
        Column::Field("IdeNd", "Kód CND", 100),
        Column::Field("Org.NazOrg", "Název organizace", 190),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableQelEvidZepoStav::CreateSet()
{
    auto set = NewSet();
    // The register's figures are stored as the sheet gives them: no price is computed from them.
    set->KeepPricesOnSave();
    UseFoundOrMade(*set->m_pEvidSklady);
    CRsProstr& means = *set->m_pProstr;
    UseFoundOrMade(means);
    // Store may add a missing code to a means that already exists, so the means has to be written
    // back too. Set after UseFoundOrMade so that this policy is the one that holds.
    means.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{means.m_pNomen, means.m_pMJ, means.m_pCzCpa, means.m_pSkp, means.m_pNd})
        UseFoundOrMade(*code);
    // Store and GetMemoLookups use this pointer, so it must be taken before either runs and again
    // for each new set.
    m_pGroup = set->LookupAs<CRsEvidInventSkup>(*set->m_pEvidInventSkup);
    UseFoundOrMade(*m_pGroup);
    UseOrgByName(*set->m_pOrg);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelEvidZepoStav::GetExportOrderBy()
{
    return QStringLiteral("NazAnZdroje");
}

std::optional<CExcelTableQelEvidZepoStav::SRowMatch> CExcelTableQelEvidZepoStav::GetRowMatch()
{
    return ResourceKeyMatch(Cell("IdeAnZdroje"));
}

std::vector<CZyrRecordset*> CExcelTableQelEvidZepoStav::GetMemoLookups()
{
    return {Set().m_pProstr, Set().m_pEvidSklady, m_pGroup};
}

// For example, a resource with Podpol 1 and quantity 5 meets a row with Podpol 2 and quantity 8:
// Podpol stays 1, the quantity becomes 8.
void CExcelTableQelEvidZepoStav::Store(CRsAnZdrojeProstr& set)
{
    ReadCells(set);
    CRsProstr& means = *set.m_pProstr;
    FillTextIfEmpty(set.m_strNazAnZdroje, Cell("NazAnZdroje"));
    FillLookupTextIfEmpty(*set.m_pEvidSklady, set.m_pEvidSklady->m_strIdeEvidSkladu, Cell("IdeEvidSkladu"));
    FillTextIfEmpty(set.m_strPodpol, Cell("Podpol"));
    FillTextIfEmpty(set.m_strPartie, Cell("Partie"));
    FillTextIfEmpty(set.m_strSarze, Cell("Sarze"));
    FillLookupTextIfEmpty(*means.m_pNomen, means.m_pNomen->m_strIdeNomen, Cell("Nomen.IdeNomen"));
    // A resource that already has a named means keeps it, even if the row names another one.
    if (IsEmptyAndCellFilled(means.m_strNazProstr, Cell("NazProstr")))
        SetProstrWithUnit(Cell("NazProstr"), means);
    // Follows the name, so the unit cell counts only if no unit is there by then.
    FillLookupTextIfEmpty(*means.m_pMJ, means.m_pMJ->m_strIdeMJ, Cell("MJ.IdeMJ"));
    // The sheet gives a total but no unit price. An older unit price would no longer belong to the
    // new figures, and KeepPricesOnSave prevents a new one from being computed.
    set.m_strCenJednZepo.clear();
    FillLookupTextIfEmpty(*means.m_pCzCpa, means.m_pCzCpa->m_strIdeCzCpa, Cell("CzCpa.IdeCzCpa"));
    FillLookupTextIfEmpty(*means.m_pSkp, means.m_pSkp->m_strKodSkp, Cell("Skp.KodSkp"));
    FillTextIfEmpty(means.m_strJkpov, Cell("Jkpov"));
    FillLookupTextIfEmpty(*m_pGroup, m_pGroup->m_strNazEvidInventSkup, Cell("NazEvidInventSkup"));
    FillLookupTextIfEmpty(*means.m_pNd, means.m_pNd->m_strIdeNd, Cell("IdeNd"));
    FillLookupTextIfEmpty(*set.m_pOrg, set.m_pOrg->m_strNazOrg, Cell("Org.NazOrg"));
}
