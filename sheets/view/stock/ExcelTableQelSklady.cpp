#include "sheets/view/stock/ExcelTableQelSklady.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/KodEnums.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"

const CExcelTableQelSklady::Columns& CExcelTableQelSklady::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazSkladu", "Název skladu", 300).Mandatory().Renamed(&CRsSklady::m_strNazSkladu),
        Column::ImportOnly("NazSkladuNew", "Nový název skladu", 100),
        Column::Field("IdeSkladu", "Ident. skladu", 100).Text(&CRsSklady::m_strIdeSkladu),
        // The kind is taken from its list by the exact text.
        Column::ComputedText("varKodSkladu", "Typ skladu", 160),
        Column::Field("NazBudovy", "Název budovy (areálu)", 300)
            .Text({&CRsSklady::m_pBudovy, &CRsBudovy::m_strNazBudovy}),
        Column::Field("NazPracov", "Název pracoviště", 300).Text({&CRsSklady::m_pPracov, &CRsPracov::m_strNazPracov}),
        Column::Field("Plocha", "Skl.plocha[m2]", 100).Right().Long(&CRsSklady::m_nPlocha),
        Column::Field("PlochaVolna", "Volná pl. [m2]", 100).Right().Long(&CRsSklady::m_nPlochaVolna),
        Column::Field("JeZdroje", "Zdroje?", 80).Center().Flag(&CRsSklady::m_strJeZdroje),
        Column::Field("JeNebLatky", "Neb.látky?", 80).Center().Flag(&CRsSklady::m_strJeNebLatky),
        Column::Field("JeProstr", "Zásoby zpr.?", 80).Center().Flag(&CRsSklady::m_strJeProstr),
        Column::Field("JeMobRez", "Mob.rez?", 80).Center().Flag(&CRsSklady::m_strJeMobRez),
        Column::Field("JePohotZas", "Pohot.zás?", 80).Center().Flag(&CRsSklady::m_strJePohotZas),
        Column::Field("JeHumanPomoc", "Hum.pomoc?", 80).Center().Flag(&CRsSklady::m_strJeHumanPomoc),
    };
    return columns;
}

std::unique_ptr<CRsSklady> CExcelTableQelSklady::CreateSet()
{
    auto set = NewSet();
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

std::optional<CExcelTableQelSklady::SRowMatch> CExcelTableQelSklady::GetRowMatch()
{
    // A row writes its store alone: its building and workplace are other tables.
    return NodeTextMatch("NazSkladu", Cell("NazSkladu"));
}

void CExcelTableQelSklady::Store(CRsSklady& set)
{
    ReadCells(set);
    // An empty or unknown kind, or none in the sheet, leaves the store without a kind.
    SetLongOrNull(set.m_nKodSkladu, CKodSkladu().CodeListIndexOf(ValueOf(Cell("varKodSkladu"))), set);
}
