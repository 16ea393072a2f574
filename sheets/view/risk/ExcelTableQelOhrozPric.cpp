/*
 * Exchanges the links between threats and causes, with the cause's probability and the preventive
 * measure. The recordset joins the cause, the measure and the threat with its processor and
 * organisation, since the columns show their names. A row's names are resolved to keys for
 * matching; its bound cells are then read into the recordset, while the measure's cells go through
 * the base.
 */
#include "sheets/view/risk/ExcelTableQelOhrozPric.h"

#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/RsOhrozeni.h"

const CExcelTableQelOhrozPric::Columns& CExcelTableQelOhrozPric::GetColumns() const
{
    static const Columns columns{
        Column::Field("NazOhrozeni", "Název ohrožení", 300)
            .Mandatory()
            .Text({&CRsOhrozPric::m_pOhrozeni, &CRsOhrozeni::m_strNazOhrozeni}),
        Column::Field("NazPriciny", "Název příčiny", 300)
            .Mandatory()
            .Text({&CRsOhrozPric::m_pPriciny, &CRsPriciny::m_strNazPriciny}),
        Column::Field("Org.NazOrg", "Název organizace zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozPric::m_pOhrozeni, &CRsOhrozeni::m_pZpr, &CRsZpr::m_pOrg, &CRsOrg::m_strNazOrg}),
        Column::Field("Zpr.NazZpr", "Název zpracovatele", 100)
            .Mandatory()
            .Text({&CRsOhrozPric::m_pOhrozeni, &CRsOhrozeni::m_pZpr, &CRsZpr::m_strNazZpr}),
        Column::Field("PravdPriciny", "Pravd. příčiny", 150).Right().Decimal(&CRsOhrozPric::m_strPravdPriciny),
        Column::Field("JePrevOpa", "Přijím. op.", 55).Center().Flag(&CRsOhrozPric::m_strJePrevOpa),
        // The measure is the program's only with the measures: the base's rules read it.
        Column::Field("IdeAnPrj", "Ident. opatření", 80),
        Column::Field("NazAnPrj", "Název preventivního o opatření", 150),
    };
    return columns;
}

std::unique_ptr<CRsOhrozPric> CExcelTableQelOhrozPric::CreateSet()
{
    auto set = NewSet();
    set->m_pPriciny->SetUsed();
    set->m_pPriciny->Initialize();
    // Sets the lookup that StoreMeasure later writes to; without this call Store would have no
    // measure to fill.
    UseMeasure(*set, *set->m_pAnPrj);
    UseThreat(*set->m_pOhrozeni);
    // The cause, measure and threat are marked used above, so they outlast the removal and the
    // column paths through them stay valid.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozPric::GetExportOrderBy()
{
    // Rows with the same threat and cause names are ordered by the processor's organisation and
    // then by the processor.
    return QStringLiteral("NazOhrozeni, NazPriciny, Org.NazOrg, Zpr.NazZpr");
}

std::vector<CZyrRecordset*> CExcelTableQelOhrozPric::GetMemoLookups()
{
    return {Set().m_pPriciny};
}

std::optional<CExcelTableQelOhrozPric::SRowMatch> CExcelTableQelOhrozPric::GetRowMatch()
{
    // The finder supplies only the cause's key. The base adds the threat found by processor and
    // name, so the same cause under two threats gives two different rows.
    return ThreatLinkMatch("nPriciny", [this] { return KeyOfPricinyByName(Cell("NazPriciny")); });
}

void CExcelTableQelOhrozPric::Store(CRsOhrozPric& set)
{
    ReadCells(set);
    // An identifier without a name stops the row with this message, after the bound cells have
    // been read but before the measure's fields are set.
    StoreMeasure(Cell("IdeAnPrj"), Cell("NazAnPrj"), Cell("Zpr.NazZpr"),
                 "Pokud je při vkládání příčin ohrožení vyplněn identifikátor opatření, musí být vyplněn také "
                 "název opatření !");
}
