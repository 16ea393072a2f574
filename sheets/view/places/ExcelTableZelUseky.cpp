#include "sheets/view/places/ExcelTableZelUseky.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EUsekyColumn : size_t
{
    kUsekyStr,
    kUsekyTrat,
    kUsekyIdeUseku,
    kUsekyPor,
    kUsekyDelka,
    kUsekyNazStanOd,
    kUsekyIdeStanOd,
    kUsekyNazStanDo,
    kUsekyIdeStanDo,
};

} // namespace

void CExcelTableZelUseky::DefineColumns()
{
    // The register's administration must be named, though the node keeps none.
    AddColumn(ComputedColumn("Str", "STR", 100, true));
    AddColumn(ComputedColumn("Trat", "TRAT", 100, true));
    AddColumn(ComputedColumn("IdeUseku", "IDE_USEKU", 100, true));
    AddColumn(ComputedColumn("Por", "POR", 100, true));
    AddColumn(ComputedColumn("Delka", "DELKA", 100, true));
    AddColumn(ComputedColumn("NazStanOd", "NAZ_STAN_OD", 100, true));
    AddColumn(ComputedColumn("IdeStanOd", "IDE_STAN_OD", 100, true));
    AddColumn(ComputedColumn("NazStanDo", "NAZ_STAN_DO", 100, true));
    AddColumn(ComputedColumn("IdeStanDo", "IDE_STAN_DO", 100, true));
}

std::unique_ptr<CZyrRecordset> CExcelTableZelUseky::CreateRecordset()
{
    auto set = std::make_unique<CRsInfraUseky>(GetExchange()->GetDatabase());
    set->Initialize();
    UseFoundOrMade(*set->m_pInfraTrate);
    UseFoundOrMade(*set->m_pDopravnyZ);
    UseFoundOrMade(*set->m_pDopravnyDo);
    set->m_pDopravnyZ->RemoveUnusedLookups();
    set->m_pDopravnyDo->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableZelUseky::GetExportOrderBy()
{
    return QStringLiteral("IdeTrate");
}

QString CExcelTableZelUseky::GetRecordCondition()
{
    return NodeTextCondition("IdeUseku", At(kUsekyIdeUseku));
}

void CExcelTableZelUseky::StoreRow()
{
    auto& set = static_cast<CRsInfraUseky&>(*m_pRecordset);
    GetCellText(set.m_pInfraTrate->m_strIdeTrate, At(kUsekyTrat));
    GetCellText(set.m_strIdeUseku, At(kUsekyIdeUseku));
    GetCellLong(set.m_nPorUseku, At(kUsekyPor), set);
    GetCellLong(set.m_nDelkaUseku, At(kUsekyDelka), set);
    GetCellText(set.m_pDopravnyZ->m_strNazTarifni, At(kUsekyNazStanOd));
    GetCellText(set.m_pDopravnyZ->m_strIdeDopravny, At(kUsekyIdeStanOd));
    GetCellText(set.m_pDopravnyDo->m_strNazTarifni, At(kUsekyNazStanDo));
    GetCellText(set.m_pDopravnyDo->m_strIdeDopravny, At(kUsekyIdeStanDo));
}
