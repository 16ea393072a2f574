#include "sheets/view/places/ExcelTableZelTrate.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ETrateColumn : size_t
{
    kTrateIdeTrate,
    kTrateNazTrate,
};

} // namespace

void CExcelTableZelTrate::DefineColumns()
{
    AddColumn(ComputedColumn("IdeTrate", "IDE_TRATE", 100, true));
    AddColumn(ComputedColumn("NazTrate", "NAZ_TRATE", 100, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableZelTrate::CreateRecordset()
{
    auto set = std::make_unique<CRsInfraTrate>(GetExchange()->GetDatabase());
    set->Initialize();
    return set;
}

QString CExcelTableZelTrate::GetExportOrderBy()
{
    return QStringLiteral("IdeTrate");
}

QString CExcelTableZelTrate::GetRecordCondition()
{
    return NodeTextCondition("IdeTrate", At(kTrateIdeTrate));
}

void CExcelTableZelTrate::StoreRow()
{
    auto& set = static_cast<CRsInfraTrate&>(*m_pRecordset);
    GetCellText(set.m_strIdeTrate, At(kTrateIdeTrate));
    GetCellText(set.m_strNazTrate, At(kTrateNazTrate));
}
