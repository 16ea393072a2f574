/*
 * Moves the authority's catalogue of means in two directions, and GetExchange()->IsExport()
 * decides which: it picks both the column list and the recordset, so the two choices must stay in
 * step. On import BeforeImport marks the authority's means as cancelled, each row is then matched
 * by name and written by Store, which lifts the mark, and AfterImport deletes from what is still
 * marked. On export the rows are pairs, joined to their custodian node and to the reference means,
 * and Store's CRsProstr plays no part.
 */
#include "sheets/view/authority/ExcelTableTPKVKatalog.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/office/ZyrMsExcelExchange.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoProstrSpar.h"

namespace {

// A lookup's code from a filled cell: the lookup is emptied and saving links the row of that code.
void SetCatalogueCode(long& reference, CZyrRecordset& lookup, QString& code, const CZyrMsExcelColumn* cell)
{
    // An empty cell leaves the reference and its lookup untouched, so the means keeps the code it
    // had.
    if (CExcelTable::ValueOf(cell).isEmpty())
        return;
    // The old key and texts go before the code is written, so that the new code alone decides
    // which row saving links.
    reference = kPseudoNullLong;
    lookup.ClearLookupText();
    CExcelTable::SetTrimmedText(code, cell, lookup);
}

// The pairing rows as the export reads them: the new name, which only an import fills, stays empty.
class CRsZepoProstrSparExport : public CRsZepoProstrSpar
{
public:
    explicit CRsZepoProstrSparExport(CZyrDatabase* pDatabase) : CRsZepoProstrSpar(pDatabase)
    {
        // The name given here must equal the one in the exported ComputedText column, which finds
        // the empty text by it.
        AddVariable(QStringLiteral("Nazev_novy"), &m_varNazevNovy);
    }

    QString m_varNazevNovy;
};

} // namespace

const CExcelTableTPKVKatalog::Columns& CExcelTableTPKVKatalog::GetColumns() const
{
    // The reference means of the pairing rows, under the captions of the import.
    static const Columns exported{
        Column::Field("ZepoProstr.IdeCzCpa", "KOD_CZCPA", 100),
        Column::Field("ZepoProstr.KodSkp", "SKP_1", 100),
        Column::Field("ZepoProstr.Jkpov", "JKPOV", 100),
        Column::Field("ZepoProstr.NazProstr", "NAZEV", 200),
        // Never fetched: a text column of the recordset's own, empty on every row.
        Column::ComputedText("Nazev_novy", "NAZEV_NOVY", 100),
        Column::Field("ZepoProstr.IdeMJ", "MJ", 50),
        Column::Field("ZepoProstr.IdeUcelUziti", "KOD_CPKW", 100),
        Column::Field("ZepoProstr.IdeNd", "KOD_CND", 100),
        Column::Field("ZepoProstr.IdeMJMan", "MAN_MJ", 60),
        Column::Field("ZepoProstr.IdeMJPom", "POM_MJ", 60),
        Column::Field("ZepoProstr.KoefMJMan", "KOEF_MAN_MJ", 80),
        Column::Field("ZepoProstr.KoefMJPom", "KOEF_POM_MJ", 80),
    };
    // The codes name lookups that are emptied before saving finds the row of a filled code.
    static const Columns imported{
        Column::Field("IdeCzCpa", "KOD_CZCPA", 100).Mandatory(),
        Value("Skp1", "SKP_1"),
        Value("Jkpov", "JKPOV").TrimmedText(&CRsProstr::m_strJkpov),
        Value("Nazev", "NAZEV"),
        Value("Nazev_novy", "NAZEV_NOVY").Mandatory(false),
        Value("Mj", "MJ"),
        Value("KodCpkw", "KOD_CPKW").Mandatory(false),
        Value("KodCnd", "KOD_CND"),
        Value("ManMj", "MAN_MJ").Mandatory(false),
        Value("PomMj", "POM_MJ").Mandatory(false),
        Value("KoefManMj", "KOEF_MAN_MJ").Mandatory(false),
        Value("KoefPomMj", "KOEF_POM_MJ").Mandatory(false),
    };
    // Both lists are built once, but the choice is made on each call, as one process may import
    // and export in turn.
    return GetExchange()->IsExport() ? exported : imported;
}

// The import works on the set that CreateSet configures, through the base class; the export needs
// a recordset of another table and builds it here.
std::unique_ptr<CZyrRecordset> CExcelTableTPKVKatalog::CreateRecordset()
{
    if (!GetExchange()->IsExport())
        return CExcelTpkvSheetOf::CreateRecordset();
    // The pairing rows with their custodian node, its means and the reference means.
    auto pairs = std::make_unique<CRsZepoProstrSparExport>(GetExchange()->GetDatabase());
    pairs->Initialize();
    // The export columns, the custodian filter and the sort order name the joined tables directly,
    // so these joins must be in use before the query runs. Each one then drops its own unused
    // lookups, which keeps further tables out of the query.
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{pairs->AddTextLookup(&pairs->m_gUzluSpar, QStringLiteral("gUzluSpar"),
                                                                    std::make_unique<CRsUzle>(pairs->GetDatabase())),
                                               pairs->AddTextLookup(&pairs->m_gProstr, QStringLiteral("gProstr"),
                                                                    std::make_unique<CRsProstr>(pairs->GetDatabase())),
                                               pairs->m_pZepoProstr}) {
        joined->Initialize();
        joined->SetUsed();
        joined->RemoveUnusedLookups();
    }
    return pairs;
}

std::unique_ptr<CRsProstr> CExcelTableTPKVKatalog::CreateSet()
{
    auto means = NewSet();
    // Only the name is unique: the authority's catalogue carries no user codes.
    means->SkipUzivKodUniqueKey();
    // These are the lookups Store dereferences. They must be put to use before RemoveUnusedLookups
    // below, which would otherwise drop them.
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{means->m_pMJ, means->m_pMJMan, means->m_pMJPom,
                                                                     means->m_pSkp, means->m_pNd, means->m_pCzCpa})
        UseFoundOrMade(*code);
    means->RemoveUnusedLookups();
    return means;
}

void CExcelTableTPKVKatalog::BeforeImport()
{
    auto means = CreateSet();
    MarkTpkvCancelled(*means, means->m_strJeZruseno);
}

// With "Lopata" as the name and "Lopata velká" as the new name, the row matches a means called
// either. The second match lends only its column and value; the scope of the search stays that of
// the first. Since Store writes the new name, reading the same sheet again finds the means by the
// alternative.
std::optional<CExcelTableTPKVKatalog::SRowMatch> CExcelTableTPKVKatalog::GetRowMatch()
{
    SRowMatch match = FindMatch(QStringLiteral("NazProstr"), Cell("Nazev"));
    if (!ValueOf(Cell("Nazev_novy")).isEmpty()) {
        const SRowMatch renamed = FindMatch(QStringLiteral("NazProstr"), Cell("Nazev_novy"));
        match.alternativeColumn = renamed.column;
        match.alternativeValue = renamed.value;
    }
    return match;
}

void CExcelTableTPKVKatalog::Store(CRsProstr& set)
{
    const CZyrMsExcelColumn* rename = Cell("Nazev_novy");
    // A filled new name wins over the old one, which is what renames a means found by its old
    // name.
    SetTrimmedText(set.m_strNazProstr, ValueOf(rename).isEmpty() ? Cell("Nazev") : rename, set);
    // In the import list JKPOV alone is bound to a member, so the name, the coefficients and the
    // codes are written by the calls around this one.
    ReadCells(set);
    SetDecimal(set.m_strKoefMJMan, Cell("KoefManMj"), 4, set);
    SetDecimal(set.m_strKoefMJPom, Cell("KoefPomMj"), 4, set);
    // Lifts the mark set by BeforeImport. Without it AfterImport would treat a means that the
    // sheet still holds as cancelled.
    set.m_strJeZruseno = QStringLiteral("N");
    set.m_strJeTpkv = QStringLiteral("A");
    SetCatalogueCode(set.m_nMJ, *set.m_pMJ, set.m_pMJ->m_strIdeMJ, Cell("Mj"));
    // An empty handling or auxiliary unit leaves the means without it.
    for (const auto& [reference, lookup, column] : {std::tuple{&set.m_nMJMan, set.m_pMJMan.get(), "ManMj"},
                                                    std::tuple{&set.m_nMJPom, set.m_pMJPom.get(), "PomMj"}}) {
        // SetCatalogueCode ignores an empty cell, so the clearing has to happen here. An empty
        // MAN_MJ therefore removes the handling unit, while an empty MJ above leaves the main unit
        // as it was.
        if (ValueOf(Cell(column)).isEmpty()) {
            *reference = kPseudoNullLong;
            lookup->m_strIdeMJ.clear();
        }
        SetCatalogueCode(*reference, *lookup, lookup->m_strIdeMJ, Cell(column));
    }
    SetCatalogueCode(set.m_nNd, *set.m_pNd, set.m_pNd->m_strIdeNd, Cell("KodCnd"));
    // The mapping reads the code that the call above has just put into the lookup, so it must
    // follow it. With an empty KOD_CND it is skipped, and an earlier code is not mapped again.
    if (!ValueOf(Cell("KodCnd")).isEmpty())
        set.MapCatalogueNumberToType(set.m_pNd->m_strIdeNd);
    SetCatalogueCode(set.m_nSkp, *set.m_pSkp, set.m_pSkp->m_strKodSkp, Cell("Skp1"));
    SetCatalogueCode(set.m_nCzCpa, *set.m_pCzCpa, set.m_pCzCpa->m_strIdeCzCpa, Cell("IdeCzCpa"));
}

// Must run after the last row: until Store has reached a means, it still carries the mark and
// would count as one to delete.
void CExcelTableTPKVKatalog::AfterImport()
{
    DeleteTpkvCancelled(*CreateSet());
}

QString CExcelTableTPKVKatalog::GetExportFilter()
{
    const QString base = CExcelTableTPKV::GetExportFilter();
    // With no custodian chosen the export is not narrowed, and the pairs of every node that the
    // base filter lets through are written.
    if (m_gExportCustodian.isEmpty())
        return base;
    // The name condition leaves out pairs without a named reference means, whose exported columns
    // come from that joined row.
    return SqlAnd(base, QStringLiteral("ZepoProstrSpar.gUzluSpar = ") + SqlTextLiteral(m_gExportCustodian) +
                            QStringLiteral(" AND ZepoProstr.NazProstr IS NOT NULL"));
}

QString CExcelTableTPKVKatalog::GetExportOrderBy()
{
    // Sorts by the custodian's name first, then by the name held in the pairing row itself, not by
    // the reference name shown under NAZEV. Uzle is available only because CreateRecordset joins
    // it.
    return QStringLiteral("Uzle.NazUzlu, ZepoProstrSpar.NazProstr");
}
