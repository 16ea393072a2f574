#include "sheets/view/places/ExcelTableCSUObce.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/codes/RsObce.h"
#include "registers/codes/RsOrp.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EObceColumn : size_t
{
    kObceIdeObce,
    kObceNazObce,
    kObceNazOrp,
};

} // namespace

void CExcelTableCSUObce::DefineColumns()
{
    AddColumn(SheetColumn("IdeObce", "Kód obce", 85));
    AddColumn(SheetColumn("NazObce", "Název obce", 200, true));
    AddColumn(SheetColumn("NazOrp", "Název obce s r.p.", 200, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableCSUObce::CreateRecordset()
{
    auto set = std::make_unique<CRsObce>(GetExchange()->GetDatabase());
    set->Initialize();
    UseFoundOrMade(*set->m_pOrp);
    set->m_pOrp->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableCSUObce::GetExportOrderBy()
{
    return QStringLiteral("NazObce, NazOrp");
}

QString CExcelTableCSUObce::GetRecordCondition()
{
    return SqlAnd(
        SqlAnd(NodeCondition(),
               m_pRecordset->GetSourceName() + QStringLiteral(".nOrp = ") + FindOrpKeyText(At(kObceNazOrp))),
        SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".NazObce"), At(kObceNazObce)->GetValue()));
}

void CExcelTableCSUObce::StoreRow()
{
    auto& set = static_cast<CRsObce&>(*m_pRecordset);
    GetCellText(set.m_strIdeObce, At(kObceIdeObce));
    GetCellText(set.m_strNazObce, At(kObceNazObce));
    GetCellText(set.m_pOrp->m_strNazOrp, At(kObceNazOrp));
}
