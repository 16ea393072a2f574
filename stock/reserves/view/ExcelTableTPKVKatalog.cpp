/*
 * Imports the catalogue of means from a sheet and removes the entries the sheet no longer has.
 * BeforeImport marks the earlier entries as cancelled, StoreRow takes the mark off each means it
 * writes, and AfterImport deletes those still marked. The three steps work only in this order.
 * Rows are matched by name, and the codes are linked through lookups that are emptied and refilled
 * from the cells.
 */
#include "stock/reserves/view/ExcelTableTPKVKatalog.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/PseudoNull.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsSkp.h"
#include "registers/resources/RsProstr.h"

namespace {

// These are positions, so they must follow the order of the AddColumn calls in DefineColumns. A
// column added in one place only would shift the cells that StoreRow reads after it.
enum ECatalogueColumn : size_t
{
    kCatKodCzCpa,
    kCatSkp1,
    kCatJkpov,
    kCatNazev,
    kCatNazevNovy,
    kCatMj,
    kCatKodCpkw,
    kCatKodCnd,
    kCatManMj,
    kCatPomMj,
    kCatKoefManMj,
    kCatKoefPomMj,
};

const QString kCatalogueName = QStringLiteral("NazProstr");
const QString kCatalogueUnitCode = QStringLiteral("IdeMJ");

// A column that is null or was not found in the sheet reads as an empty cell, so callers need just
// one test for "nothing given".
QString CatalogueCell(const CZyrMsExcelColumn* column)
{
    return column && column->IsFound() ? column->GetValue() : QString();
}

// A lookup's code from a filled cell: the lookup is emptied and saving links the row of that code.
template <typename Lookup>
void SetCatalogueCode(long& reference, Lookup& lookup, QString& code, const CZyrMsExcelColumn* cell,
                      const QString& column)
{
    // With nothing in the cell, both the reference and the lookup stay as they are, so a means
    // already stored keeps its code.
    if (CatalogueCell(cell).isEmpty())
        return;
    // The old key and the old texts go first and the new code comes last; code is a field of the
    // lookup, so clearing afterwards would wipe it.
    reference = kPseudoNullLong;
    lookup.ClearLookupText();
    CExcelTableTPKV::SetCheckedText(code, cell, lookup, column);
}

} // namespace

void CExcelTableTPKVKatalog::DefineColumns()
{
    AddColumn(std::make_unique<CZyrMsExcelColumn>(QStringLiteral("IdeCzCpa"), QStringLiteral("KOD_CZCPA"), 100,
                                                  kZyrAlignLeft, true));
    AddColumn(TpkvColumn("Skp1", "SKP_1"));
    AddColumn(TpkvColumn("Jkpov", "JKPOV"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Nazev_novy", "NAZEV_NOVY", false));
    AddColumn(TpkvColumn("Mj", "MJ"));
    AddColumn(TpkvColumn("KodCpkw", "KOD_CPKW", false));
    AddColumn(TpkvColumn("KodCnd", "KOD_CND"));
    AddColumn(TpkvColumn("ManMj", "MAN_MJ", false));
    AddColumn(TpkvColumn("PomMj", "POM_MJ", false));
    AddColumn(TpkvColumn("KoefManMj", "KOEF_MAN_MJ", false));
    AddColumn(TpkvColumn("KoefPomMj", "KOEF_POM_MJ", false));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVKatalog::CreateRecordset()
{
    // The code lookups are marked for use before the unused ones are removed; a lookup missing
    // from the list below would not be kept for StoreRow.
    auto set = NewRecordset<CRsProstr>();
    auto& means = static_cast<CRsProstr&>(*set);
    // Only the name is unique: the authority's catalogue carries no user codes.
    means.SkipUzivKodUniqueKey();
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{means.m_pMJ, means.m_pMJMan, means.m_pMJPom,
                                                                     means.m_pSkp, means.m_pNd, means.m_pCzCpa})
        UseFoundOrMade(*code);
    means.RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVKatalog::BeforeImport()
{
    // This recordset serves the marking alone and is gone before rows are read.
    auto set = CreateRecordset();
    MarkTpkvCancelled(*set, static_cast<CRsProstr&>(*set).m_strJeZruseno);
}

QString CExcelTableTPKVKatalog::GetRecordCondition()
{
    // Searches by the old name; the alternative condition uses the new one. If "Deka" was renamed
    // to "Deka 2" by an earlier import, the same sheet finds it only under "Deka 2".
    return FindCondition(kCatalogueName, At(kCatNazev));
}

QString CExcelTableTPKVKatalog::GetAlternativeRecordCondition()
{
    // Without a new name there is no second condition, shown by an empty text.
    return CatalogueCell(At(kCatNazevNovy)).isEmpty() ? QString() : FindCondition(kCatalogueName, At(kCatNazevNovy));
}

void CExcelTableTPKVKatalog::StoreRow()
{
    auto& set = static_cast<CRsProstr&>(*m_pRecordset);
    // A new name wins over the old one, which is how a renamed means gets its name changed.
    SetCheckedText(set.m_strNazProstr, CatalogueCell(At(kCatNazevNovy)).isEmpty() ? At(kCatNazev) : At(kCatNazevNovy),
                   set, kCatalogueName);
    SetCheckedText(set.m_strJkpov, At(kCatJkpov), set, QStringLiteral("Jkpov"));
    SetDecimal(set.m_strKoefMJMan, At(kCatKoefManMj), 4, set);
    SetDecimal(set.m_strKoefMJPom, At(kCatKoefPomMj), 4, set);
    // Takes off the mark set by BeforeImport. Without this line AfterImport would delete the row
    // just imported.
    set.m_strJeZruseno = QStringLiteral("N");
    set.m_strJeTpkv = QStringLiteral("A");
    SetCatalogueCode(set.m_nMJ, *set.m_pMJ, set.m_pMJ->m_strIdeMJ, At(kCatMj), kCatalogueUnitCode);
    // An empty handling or auxiliary unit leaves the means without it.
    for (const auto& [reference, lookup, column] :
         {std::tuple{&set.m_nMJMan, static_cast<CRsMJ*>(set.m_pMJMan), kCatManMj},
          std::tuple{&set.m_nMJPom, static_cast<CRsMJ*>(set.m_pMJPom), kCatPomMj}}) {
        // SetCatalogueCode does nothing for an empty cell and would leave the earlier unit in
        // place, so both the key and the text are emptied here first. The main unit above has no
        // such step and is kept.
        if (CatalogueCell(At(column)).isEmpty()) {
            *reference = kPseudoNullLong;
            lookup->m_strIdeMJ.clear();
        }
        SetCatalogueCode(*reference, *lookup, lookup->m_strIdeMJ, At(column), kCatalogueUnitCode);
    }
    SetCatalogueCode(set.m_nNd, *set.m_pNd, set.m_pNd->m_strIdeNd, At(kCatKodCnd), QStringLiteral("IdeNd"));
    // Uses the catalogue number stored by the call above, and only when the sheet gave one, so an
    // old number is not mapped again.
    if (!CatalogueCell(At(kCatKodCnd)).isEmpty())
        set.MapCatalogueNumberToType(set.m_pNd->m_strIdeNd);
    SetCatalogueCode(set.m_nSkp, *set.m_pSkp, set.m_pSkp->m_strKodSkp, At(kCatSkp1), QStringLiteral("KodSkp"));
    SetCatalogueCode(set.m_nCzCpa, *set.m_pCzCpa, set.m_pCzCpa->m_strIdeCzCpa, At(kCatKodCzCpa),
                     QStringLiteral("IdeCzCpa"));
}

void CExcelTableTPKVKatalog::AfterImport()
{
    // By now the marks are final, as all rows have been stored.
    DeleteTpkvCancelled(*CreateRecordset());
}
