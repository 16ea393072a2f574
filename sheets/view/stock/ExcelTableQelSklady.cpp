#include "sheets/view/stock/ExcelTableQelSklady.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/KodEnums.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ESkladyColumn : size_t
{
    kSkladyNaz,
    kSkladyNazNew,
    kSkladyIde,
    kSkladyKod,
    kSkladyBudova,
    kSkladyPracov,
    kSkladyPlocha,
    kSkladyPlochaVolna,
    kSkladyJeZdroje,
    kSkladyJeNebLatky,
    kSkladyJeProstr,
    kSkladyJeMobRez,
    kSkladyJePohotZas,
    kSkladyJeHumanPomoc,
};

} // namespace

void CExcelTableQelSklady::DefineColumns()
{
    AddColumn(SheetColumn("NazSkladu", "Název skladu", 300, true));
    AddColumn(RenameColumn("NazSkladuNew", "Nový název skladu", 100));
    AddColumn(SheetColumn("IdeSkladu", "Ident. skladu", 100));
    AddColumn(ComputedTextColumn("varKodSkladu", "Typ skladu", 160));
    AddColumn(SheetColumn("NazBudovy", "Název budovy (areálu)", 300));
    AddColumn(SheetColumn("NazPracov", "Název pracoviště", 300));
    AddColumn(SheetColumn("Plocha", "Skl.plocha[m2]", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("PlochaVolna", "Volná pl. [m2]", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("JeZdroje", "Zdroje?", 80, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeNebLatky", "Neb.látky?", 80, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeProstr", "Zásoby zpr.?", 80, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeMobRez", "Mob.rez?", 80, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JePohotZas", "Pohot.zás?", 80, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeHumanPomoc", "Hum.pomoc?", 80, false, kZyrAlignCenter));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelSklady::CreateRecordset()
{
    auto set = std::make_unique<CRsSklady>(GetExchange()->GetDatabase());
    set->Initialize();
    // Only the name is unique in the node: a workbook may repeat an identifier.
    set->SetNameKeyOnly();
    UseFoundOrMade(*set->m_pBudovy);
    UseFoundOrMade(*set->m_pPracov);
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableQelSklady::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The kind's text is made of the stored code.
    m_pRecordset->AddFetchColumn(QStringLiteral("Sklady.KodSkladu"), true);
}

QString CExcelTableQelSklady::GetExportOrderBy()
{
    return QStringLiteral("NazBudovy, NazSkladu");
}

QString CExcelTableQelSklady::GetRecordCondition()
{
    return NodeTextCondition("NazSkladu", At(kSkladyNaz));
}

void CExcelTableQelSklady::StoreRow()
{
    auto& set = static_cast<CRsSklady&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazSkladu, At(kSkladyNaz), At(kSkladyNazNew));
    GetCellText(set.m_strIdeSkladu, At(kSkladyIde));
    GetCellText(set.m_pBudovy->m_strNazBudovy, At(kSkladyBudova));
    GetCellText(set.m_pPracov->m_strNazPracov, At(kSkladyPracov));
    GetCellLong(set.m_nPlocha, At(kSkladyPlocha), set);
    GetCellLong(set.m_nPlochaVolna, At(kSkladyPlochaVolna), set);
    SetFlagField(set.m_strJeZdroje, At(kSkladyJeZdroje));
    SetFlagField(set.m_strJeNebLatky, At(kSkladyJeNebLatky));
    SetFlagField(set.m_strJeProstr, At(kSkladyJeProstr));
    SetFlagField(set.m_strJeMobRez, At(kSkladyJeMobRez));
    SetFlagField(set.m_strJePohotZas, At(kSkladyJePohotZas));
    SetFlagField(set.m_strJeHumanPomoc, At(kSkladyJeHumanPomoc));
    // An empty or unknown kind, or none in the sheet, leaves the store without a kind.
    const CZyrMsExcelColumn* kind = At(kSkladyKod);
    SetLongOrNull(set.m_nKodSkladu,
                  CKodSkladu().CodeListIndexOf(kind && kind->IsFound() ? kind->GetValue() : QString()), set);
}
