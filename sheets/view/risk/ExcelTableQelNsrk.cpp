/*
 * Exchanges typical measures with a sheet that shows one description where the recordset stores
 * two texts. On export both stored texts are fetched so that the description can be composed. On
 * import ReadCells fills the bound fields, then Store splits the description cell over the two
 * members. The identifier IdeTpOpa both matches the rows and orders the export.
 */
#include "sheets/view/risk/ExcelTableQelNsrk.h"

#include "framework/office/ZyrMsExcelColumn.h"

const CExcelTableQelNsrk::Columns& CExcelTableQelNsrk::GetColumns() const
{
    static const Columns columns{
        Column::Field("IdeTpOpa", "Ident. NSRK", 100).Mandatory().Renamed(&CRsTpOpa::m_strIdeTpOpa),
        Column::ImportOnly("IdeTpOpaNew", "Nový ident. NSRK", 100),
        // The description is split over its two stored halves.
        Column::Computed("varNazCelkTpOpa", "Popis opatření", 800),
        Column::Field("ToNariz", "Schvaluje,nařizuje", 200).Text(&CRsTpOpa::m_strToNariz),
        Column::Field("ToOrgan", "Zprac.kat.listu", 200).Text(&CRsTpOpa::m_strToOrgan),
        Column::Field("ToProvadi", "Provádí", 200).Text(&CRsTpOpa::m_strToProvadi),
        Column::Field("ToSpolup", "Spolupracuje", 200).Text(&CRsTpOpa::m_strToSpolup),
        Column::Field("ToNormy", "Právní normy", 200).Text(&CRsTpOpa::m_strToNormy),
        Column::Field("ToStav", "Stav", 200).Text(&CRsTpOpa::m_strToStav),
        Column::Field("ToNcrs", "NCRS", 200).Text(&CRsTpOpa::m_strToNcrs),
        Column::Field("ToPozn", "Poznámka", 200).Text(&CRsTpOpa::m_strToPozn),
        Column::Field("PorTpOpa", "Poř.", 40).Center().Long(&CRsTpOpa::m_nPorTpOpa),
        Column::Field("SkupTpOpa", "Skup.", 60).Text(&CRsTpOpa::m_strSkupTpOpa),
    };
    return columns;
}

std::unique_ptr<CRsTpOpa> CExcelTableQelNsrk::CreateSet()
{
    // The columns use the measure's own fields alone, so the recordset is made with no joins.
    return NewSetWithoutLookups();
}

void CExcelTableQelNsrk::AddColumnsToFetch()
{
    CExcelTable::AddColumnsToFetch();
    // The description is composed of its two stored halves.
    m_pRecordset->AddFetchColumn(QStringLiteral("NazTpOpa"), true);
    // Neither half has a column of its own in GetColumns, so both are requested here by name;
    // without them the description could not be composed.
    m_pRecordset->AddFetchColumn(QStringLiteral("Naz2TpOpa"), true);
}

QString CExcelTableQelNsrk::GetExportOrderBy()
{
    return QStringLiteral("IdeTpOpa");
}

std::optional<CExcelTableQelNsrk::SRowMatch> CExcelTableQelNsrk::GetRowMatch()
{
    // A row writes its measure alone.
    return NodeTextMatch("IdeTpOpa", Cell("IdeTpOpa"));
}

void CExcelTableQelNsrk::Store(CRsTpOpa& set)
{
    // Reads the bound columns only. The description is a computed column with no member, which is
    // why it is handled separately below.
    ReadCells(set);
    // A sheet without the description leaves both halves as they are.
    if (const CZyrMsExcelColumn* description = Cell("varNazCelkTpOpa"); IsPresent(description)) {
        // The split writes straight into the two stored members, replacing what the recordset held
        // in both.
        set.SplitTpOpaName(description->GetValue(), set.m_strNazTpOpa, set.m_strNaz2TpOpa);
        // The length can be checked only after the split, since before it the member still holds
        // the earlier text and not the part taken from the cell.
        CheckTextFits(set.m_strNaz2TpOpa, &set.m_strNaz2TpOpa);
    }
}
