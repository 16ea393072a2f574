#include "sheets/view/places/ExcelTableCSUObceRP.h"

#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsOrp.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EObceRpColumn : size_t
{
    kObceRpIdeOrp,
    kObceRpNazOrp,
    kObceRpKodOkresu,
    kObceRpNazOkresu,
    kObceRpKodKraje,
    kObceRpNazKraje,
};

// A territorial unit of the node is found by its code and takes the sheet's name.
void UseNutsUnit(CRsCzNuts& unit)
{
    unit.SetUsed();
    unit.Initialize();
    unit.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
}

} // namespace

void CExcelTableCSUObceRP::DefineColumns()
{
    AddColumn(SheetColumn("IdeOrp", "Kód obce s r.p.", 85));
    AddColumn(SheetColumn("NazOrp", "Název obce s r.p.", 200, true));
    AddColumn(SheetColumn("Nuts4.KodCzNuts", "NUTS okresu", 80));
    AddColumn(SheetColumn("Nuts4.NazCzNuts", "Název okresu", 140));
    AddColumn(SheetColumn("Nuts3.KodCzNuts", "NUTS kraje", 80));
    AddColumn(SheetColumn("Nuts3.NazCzNuts", "Název kraje", 140));
}

std::unique_ptr<CZyrRecordset> CExcelTableCSUObceRP::CreateRecordset()
{
    auto set = std::make_unique<CRsOrp>(GetExchange()->GetDatabase());
    set->Initialize();
    UseNutsUnit(*set->m_pCzNuts4);
    UseNutsUnit(*set->m_pCzNuts3);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableCSUObceRP::GetExportOrderBy()
{
    return QStringLiteral("IdeOrp, NazOrp");
}

QString CExcelTableCSUObceRP::GetRecordCondition()
{
    return NodeTextCondition("NazOrp", At(kObceRpNazOrp));
}

void CExcelTableCSUObceRP::StoreRow()
{
    auto& set = static_cast<CRsOrp&>(*m_pRecordset);
    GetCellText(set.m_strIdeOrp, At(kObceRpIdeOrp));
    GetCellText(set.m_strNazOrp, At(kObceRpNazOrp));
    StoreUnit(*set.m_pCzNuts4, At(kObceRpKodOkresu), At(kObceRpNazOkresu));
    StoreUnit(*set.m_pCzNuts3, At(kObceRpKodKraje), At(kObceRpNazKraje));
}

void CExcelTableCSUObceRP::StoreUnit(CRsCzNuts& unit, const CZyrMsExcelColumn* code, const CZyrMsExcelColumn* name)
{
    // An updating lookup would otherwise recode the unit it links, which other rows share.
    if (IsPresent(code)) {
        unit.UnlinkLookup(true);
        unit.AddNew();
    }
    GetCellText(unit.m_strKodCzNuts, code);
    GetCellText(unit.m_strNazCzNuts, name);
}
