#include "sheets/view/risk/ExcelTableQelRizMista.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/RsShp.h"
#include "registers/sites/RsBudovy.h"
#include "risk/places/RsRizMista.h"
#include "risk/places/RsRizMistaSkup.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum ERizMistaColumn : size_t
{
    kRizMistaNaz,
    kRizMistaNazNew,
    kRizMistaSkup,
    kRizMistaBudovy,
    kRizMistaPlocha,
    kRizMistaShpBod,
    kRizMistaShpUsek,
    kRizMistaShp,
};

// The map data types whose kinds the map objects of the three columns get.
constexpr long kPlaceAreaDataType = 3;
constexpr long kPlacePointDataType = 5;
constexpr long kPlaceSegmentDataType = 7;

} // namespace

void CExcelTableQelRizMista::DefineColumns()
{
    AddColumn(SheetColumn("NazRizMista", "Název místa vzniku", 300, true));
    AddColumn(RenameColumn("NazRizMistaNew", "Nový název místa vzniku", 100));
    AddColumn(SheetColumn("NazRizMistaSkup", "Název skupiny míst vzniku", 170));
    AddColumn(SheetColumn("NazBudovy", "Název budovy (areálu)", 300));
    AddColumn(SheetColumn("RizMista.Plocha", "Ohrož.plocha[m2]", 100, false, kZyrAlignRight));
    AddColumn(SheetColumn("ShpBod.NazShp", "Název mapového bodu", 300));
    AddColumn(SheetColumn("ShpUsek.NazShp", "Název mapového úseku", 300));
    AddColumn(SheetColumn("Shp.NazShp", "Název mapové plochy", 300));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelRizMista::CreateRecordset()
{
    auto set = std::make_unique<CRsRizMista>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pRizMistaSkup->SetUsed();
    set->m_pRizMistaSkup->Initialize();
    set->m_pBudovy->SetUsed();
    set->m_pBudovy->Initialize();
    UseMapObject(*set->m_pShp, kPlaceAreaDataType);
    UseMapObject(*set->m_pShpBod, kPlacePointDataType);
    UseMapObject(*set->m_pShpUsek, kPlaceSegmentDataType);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelRizMista::GetExportOrderBy()
{
    return QStringLiteral("NazRizMista");
}

QString CExcelTableQelRizMista::GetRecordCondition()
{
    return NodeTextCondition("NazRizMista", At(kRizMistaNaz));
}

void CExcelTableQelRizMista::StoreRow()
{
    auto& set = static_cast<CRsRizMista&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazRizMista, At(kRizMistaNaz), At(kRizMistaNazNew));
    GetCellText(set.m_pRizMistaSkup->m_strNazRizMistaSkup, At(kRizMistaSkup));
    GetCellText(set.m_pBudovy->m_strNazBudovy, At(kRizMistaBudovy));
    GetCellDecimal(set.m_strPlocha, At(kRizMistaPlocha), set);
    SetMapObjectByName(*set.m_pShpBod, At(kRizMistaShpBod));
    SetMapObjectByName(*set.m_pShpUsek, At(kRizMistaShpUsek));
    SetMapObjectByName(*set.m_pShp, At(kRizMistaShp));
}
