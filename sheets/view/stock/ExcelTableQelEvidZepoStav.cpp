#include "sheets/view/stock/ExcelTableQelEvidZepoStav.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsSkp.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EZepoStavColumn : size_t
{
    kZepoIde,
    kZepoNaz,
    kZepoEvidSklad,
    kZepoPodpol,
    kZepoPartie,
    kZepoSarze,
    kZepoCenIndex,
    kZepoNomen,
    kZepoNazProstr,
    kZepoMJ,
    kZepoMno,
    kZepoCen,
    kZepoCzCpa,
    kZepoSkp,
    kZepoJkpov,
    kZepoInventSkup,
    kZepoNd,
    kZepoOrg,
};

} // namespace

void CExcelTableQelEvidZepoStav::DefineColumns()
{
    AddColumn(SheetColumn("IdeAnZdroje", "Ident.zdr.", 110, true));
    AddColumn(SheetColumn("NazAnZdroje", "Název zdroje", 350));
    AddColumn(SheetColumn("IdeEvidSkladu", "Evidenční sklad", 100));
    AddColumn(SheetColumn("Podpol", "Podpol.", 60));
    AddColumn(SheetColumn("Partie", "Partie", 60));
    AddColumn(SheetColumn("Sarze", "Šarže", 60));
    AddColumn(SheetColumn("CenIndex", "C.index", 60, false, kZyrAlignRight));
    AddColumn(SheetColumn("Nomen.IdeNomen", "Nomenklatura", 100));
    AddColumn(SheetColumn("NazProstr", "Název prostředku", 300, true));
    AddColumn(SheetColumn("MJ.IdeMJ", "MJ", 30, true));
    AddColumn(SheetColumn("MnoZepo", "Množství ZEPO", 90, true, kZyrAlignRight));
    AddColumn(SheetColumn("CenZepoCelk", "Cena ZEPO", 90, true, kZyrAlignRight));
    AddColumn(SheetColumn("CzCpa.IdeCzCpa", "CZ-CPA", 100));
    AddColumn(SheetColumn("Skp.KodSkp", "SKP", 100));
    AddColumn(SheetColumn("Jkpov", "JKPOV", 100));
    AddColumn(SheetColumn("NazEvidInventSkup", "Inventurní skupina", 120));
    AddColumn(SheetColumn("IdeNd", "Kód CND", 100));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 190));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelEvidZepoStav::CreateRecordset()
{
    auto set = std::make_unique<CRsAnZdrojeProstr>(GetExchange()->GetDatabase());
    set->Initialize();
    // The register's figures are stored as the sheet gives them: no price is computed from them.
    set->KeepPricesOnSave();
    UseFoundOrMade(*set->m_pEvidSklady);
    CRsProstr& means = *set->m_pProstr;
    UseFoundOrMade(means);
    means.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    for (CZyrRecordset* code :
         std::initializer_list<CZyrRecordset*>{means.m_pNomen, means.m_pMJ, means.m_pCzCpa, means.m_pSkp, means.m_pNd})
        UseFoundOrMade(*code);
    if (set->m_pEvidInventSkup)
        UseFoundOrMade(*set->m_pEvidInventSkup);
    UseOrgByName(*set->m_pOrg);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelEvidZepoStav::GetExportOrderBy()
{
    return QStringLiteral("NazAnZdroje");
}

QString CExcelTableQelEvidZepoStav::GetRecordCondition()
{
    return GetResourceKeyCondition(At(kZepoIde));
}

void CExcelTableQelEvidZepoStav::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    CRsProstr& means = *set.m_pProstr;
    GetCellText(set.m_strIdeAnZdroje, At(kZepoIde));
    FillTextIfEmpty(set.m_strNazAnZdroje, At(kZepoNaz));
    FillLookupTextIfEmpty(*set.m_pEvidSklady, set.m_pEvidSklady->m_strIdeEvidSkladu, At(kZepoEvidSklad));
    FillTextIfEmpty(set.m_strPodpol, At(kZepoPodpol));
    FillTextIfEmpty(set.m_strPartie, At(kZepoPartie));
    FillTextIfEmpty(set.m_strSarze, At(kZepoSarze));
    GetCellLong(set.m_nCenIndex, At(kZepoCenIndex), set);
    FillLookupTextIfEmpty(*means.m_pNomen, means.m_pNomen->m_strIdeNomen, At(kZepoNomen));
    if (IsEmptyAndCellFilled(means.m_strNazProstr, At(kZepoNazProstr)))
        SetProstrWithUnit(At(kZepoNazProstr), means);
    FillLookupTextIfEmpty(*means.m_pMJ, means.m_pMJ->m_strIdeMJ, At(kZepoMJ));
    GetCellDecimal(set.m_strMnoZepo, At(kZepoMno), set);
    GetCellDecimal(set.m_strCenZepoCelk, At(kZepoCen), set);
    set.m_strCenJednZepo.clear();
    FillLookupTextIfEmpty(*means.m_pCzCpa, means.m_pCzCpa->m_strIdeCzCpa, At(kZepoCzCpa));
    FillLookupTextIfEmpty(*means.m_pSkp, means.m_pSkp->m_strKodSkp, At(kZepoSkp));
    FillTextIfEmpty(means.m_strJkpov, At(kZepoJkpov));
    if (auto* group = dynamic_cast<CRsEvidInventSkup*>(set.m_pEvidInventSkup))
        FillLookupTextIfEmpty(*group, group->m_strNazEvidInventSkup, At(kZepoInventSkup));
    FillLookupTextIfEmpty(*means.m_pNd, means.m_pNd->m_strIdeNd, At(kZepoNd));
    FillLookupTextIfEmpty(*set.m_pOrg, set.m_pOrg->m_strNazOrg, At(kZepoOrg));
}
