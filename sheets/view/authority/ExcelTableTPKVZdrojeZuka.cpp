#include "sheets/view/authority/ExcelTableTPKVZdrojeZuka.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

enum EZukaTail : size_t
{
    kZukaPlocha = 7,
    kZukaPozn,
};

} // namespace

void CExcelTableTPKVZdrojeZuka::AddLeadingColumns()
{
    AddColumn(SheetColumn("IdeAnZdroje", "Ident.zdr.", 65, true));
    AddColumn(SheetColumn("NazProstr", "Název prostředku", 300));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 300));
    AddColumn(std::make_unique<CZyrMsExcelColumnHierar>(QStringLiteral("WbsOrgStrukt"),
                                                        QStringLiteral("Hierarchický kód"), 100, kZyrAlignLeft, false));
    AddColumn(ComputedColumn("varNazOrgStruktTree", "Název org.jedn.", 250));
    AddColumn(SheetColumn("NazSkladu", "Název skladu", 200));
    AddColumn(SheetColumn("MnoStav", "Mno akt.", 80, false, kZyrAlignRight));
}

void CExcelTableTPKVZdrojeZuka::DefineColumns()
{
    AddLeadingColumns();
    AddColumn(SheetColumn("AnZdroje.Plocha", "Skl.plocha[m2]", 95, false, kZyrAlignRight));
    AddColumn(SheetColumn("AnZdroje.PoznAnZdroje", "Poznámka", 200));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVZdrojeZuka::CreateRecordset()
{
    auto set = NewResourceRecordset(true);
    auto& resources = static_cast<CRsAnZdroje&>(*set);
    resources.SkipNazAnZdrojeUniqueKey();
    resources.RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVZdrojeZuka::AddColumnsToFetch()
{
    FetchWithUnitName();
}

QString CExcelTableTPKVZdrojeZuka::GetExportOrderBy()
{
    return QStringLiteral("NazProstr, Org.NazOrg, NazOrgStrukt");
}

void CExcelTableTPKVZdrojeZuka::StoreOwner(CRsAnZdroje& set)
{
    SetCheckedText(set.m_strIdeAnZdroje, At(kZukaIdeAnZdroje), set, QStringLiteral("IdeAnZdroje"));
    SetMeansByName(set, At(kZukaNazProstr));
    SetOrganisation(set, At(kZukaNazOrg), false);
    SetUnit(set, At(kZukaNazOrg), At(kZukaWbs), At(kZukaTreeName), false);
    SetWarehouse(set, At(kZukaNazSkladu));
}

void CExcelTableTPKVZdrojeZuka::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    StoreOwner(set);
    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoUct, &set.m_strMnoPoc})
        GetCellDecimal(*quantity, At(kZukaMnoStav), set);
    // A workbook without the area column leaves no area.
    if (!At(kZukaPlocha)->IsFound())
        SetLongOrNull(set.m_nPlocha, kPseudoNullLong, set);
    GetCellLong(set.m_nPlocha, At(kZukaPlocha), set);
    set.m_strPoznAnZdroje = CellText(At(kZukaPozn));
}
