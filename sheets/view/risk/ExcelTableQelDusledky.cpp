/*
 * Exchanges consequences with a sheet, one row for each. The columns bind cells straight to
 * recordset members, and the group's name is reached through the group lookup that CreateSet
 * joins. Rows are matched by the same name that orders the export.
 */
#include "sheets/view/risk/ExcelTableQelDusledky.h"

#include "risk/consequences/RsDuslSkup.h"

const CExcelTableQelDusledky::Columns& CExcelTableQelDusledky::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazDusledku", "Název důsledku", 300).Mandatory().Renamed(&CRsDusledky::m_strNazDusledku),
        Column::ImportOnly("NazDusledkuNew", "Nový název důsledku", 100),
        Column::Field("NazDuslSkup", "Název skupiny důsledků", 300)
            .Text({&CRsDusledky::m_pDuslSkup, &CRsDuslSkup::m_strNazDuslSkup}),
        Column::Field("DopadPrum", "Průměrný dopad", 100).Right().Decimal(&CRsDusledky::m_strDopadPrum),
    };
    return columns;
}

std::unique_ptr<CRsDusledky> CExcelTableQelDusledky::CreateSet()
{
    auto set = NewSet();
    set->m_pDuslSkup->SetUsed();
    set->m_pDuslSkup->Initialize();
    // The group must be marked used before this call, because the NazDuslSkup column reads its
    // name through that lookup.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelDusledky::GetExportOrderBy()
{
    return QStringLiteral("NazDusledku");
}

std::optional<CExcelTableQelDusledky::SRowMatch> CExcelTableQelDusledky::GetRowMatch()
{
    // A row writes its consequence alone: its group is another table.
    return NodeTextMatch("NazDusledku", Cell("NazDusledku"));
}
