/*
 * Exchanges places together with the names of their group, building and three map objects. Group
 * and building are bound columns, while the map names are unbound and Store hands them over one by
 * one. CreateSet assigns a data type to each map lookup beforehand, so an object made by Store
 * gets the kind that fits its column.
 */
#include "sheets/view/risk/ExcelTableQelRizMista.h"

#include "mapengine/objects/RsShp.h"
#include "registers/sites/RsBudovy.h"
#include "risk/places/RsRizMistaSkup.h"

namespace {

// The map data types whose kinds the map objects of the three columns get.
constexpr long kPlaceAreaDataType = 3;
constexpr long kPlacePointDataType = 5;
constexpr long kPlaceSegmentDataType = 7;

} // namespace

const CExcelTableQelRizMista::Columns& CExcelTableQelRizMista::GetColumns() const
{
    // Three columns end in NazShp; only the source prefix tells them apart when Store asks for the
    // cells.
    static const Columns columns{
        Column::Field("NazRizMista", "Název místa vzniku", 300).Mandatory().Renamed(&CRsRizMista::m_strNazRizMista),
        Column::ImportOnly("NazRizMistaNew", "Nový název místa vzniku", 100),
        Column::Field("NazRizMistaSkup", "Název skupiny míst vzniku", 170)
            .Text({&CRsRizMista::m_pRizMistaSkup, &CRsRizMistaSkup::m_strNazRizMistaSkup}),
        Column::Field("NazBudovy", "Název budovy (areálu)", 300)
            .Text({&CRsRizMista::m_pBudovy, &CRsBudovy::m_strNazBudovy}),
        Column::Field("RizMista.Plocha", "Ohrož.plocha[m2]", 100).Right().Decimal(&CRsRizMista::m_strPlocha),
        // A named map object is found or made by its name alone.
        Column::Field("ShpBod.NazShp", "Název mapového bodu", 300),
        Column::Field("ShpUsek.NazShp", "Název mapového úseku", 300),
        Column::Field("Shp.NazShp", "Název mapové plochy", 300),
    };
    return columns;
}

std::unique_ptr<CRsRizMista> CExcelTableQelRizMista::CreateSet()
{
    auto set = NewSet();
    set->m_pRizMistaSkup->SetUsed();
    set->m_pRizMistaSkup->Initialize();
    set->m_pBudovy->SetUsed();
    set->m_pBudovy->Initialize();
    // The constant has to fit the lookup: the tests expect KodMapObj 2 for a new area, 0 for a
    // point and 1 for a segment.
    UseMapObject(*set->m_pShp, kPlaceAreaDataType);
    UseMapObject(*set->m_pShpBod, kPlacePointDataType);
    UseMapObject(*set->m_pShpUsek, kPlaceSegmentDataType);
    // Follows the marks above, since lookups not used by now are dropped.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelRizMista::GetExportOrderBy()
{
    return QStringLiteral("NazRizMista");
}

std::optional<CExcelTableQelRizMista::SRowMatch> CExcelTableQelRizMista::GetRowMatch()
{
    // A row writes its place alone: its group, building and map objects are other tables.
    return NodeTextMatch("NazRizMista", Cell("NazRizMista"));
}

void CExcelTableQelRizMista::Store(CRsRizMista& set)
{
    ReadCells(set);
    SetMapObjectByName(*set.m_pShpBod, Cell("ShpBod.NazShp"));
    SetMapObjectByName(*set.m_pShpUsek, Cell("ShpUsek.NazShp"));
    SetMapObjectByName(*set.m_pShp, Cell("Shp.NazShp"));
}
