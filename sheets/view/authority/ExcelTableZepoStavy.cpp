/*
 * Replaces the own node's account states with the rows of one sheet. BeforeImport empties the
 * node's tables first, so Store can append a state for each row without looking for an old one.
 * CreateSet prepares a state recordset with two nested chains, the material with its means and the
 * store with its record store, and Store writes the cells through those same pointers.
 * GetMemoLookups names the four nested recordsets, which hold shared reference rows, whereas the
 * state itself is new for each row.
 */
#include "sheets/view/authority/ExcelTableZepoStavy.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/RsZepoStavSklady.h"

namespace {

// The own node's copy that the sheet replaces, in the order in which it is emptied.
const char* const kReplacedTables[] = {"ZepoKontSpar",       "ZepoKont",     "ZepoMatSpar",
                                       "ZepoProstrSpar",     "ZepoStavSpar", "ZepoUctStavSpar",
                                       "ZepoEvidSkladySpar", "ZepoStav",     "ZepoStavSklady"};

} // namespace

CExcelTableZepoStavy::CExcelTableZepoStavy(CExcelExchange* exchange, int tableNumber)
    : CExcelTpkvSheetOf(exchange, tableNumber)
{
    // BeforeImport has removed the node's earlier states, so no row of the sheet can meet one that
    // it would have to update.
    m_bAppendOnly = true;
    // A faulty state asks whether the replacement goes on.
    m_bAskOnError = true;
}

const CExcelTableZepoStavy::Columns& CExcelTableZepoStavy::GetColumns() const
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // after the call.
    static const Columns columns = StockListColumns<CRsZepoStav>();
    return columns;
}

std::unique_ptr<CRsZepoStav> CExcelTableZepoStavy::CreateSet()
{
    auto set = NewSet();
    CRsZepoStav& states = *set;
    // The reference rows are found by their keys and never changed from here.
    CRsZepoMat& material = *states.m_pZepoMat;
    // The inner recordset of each chain is set up before the outer one drops its unused lookups,
    // and the states drop theirs last, after both chains are in place.
    UseFoundOrMade(material);
    UseFoundOrMade(*material.m_pZepoProstr);
    material.RemoveUnusedLookups();
    CRsZepoStavSklady& store = *states.m_pZepoStavSklady;
    UseFoundOrMade(store);
    UseFoundOrMade(*store.m_pZepoEvidSklady);
    store.RemoveUnusedLookups();
    states.RemoveUnusedLookups();
    return set;
}

std::vector<CZyrRecordset*> CExcelTableZepoStavy::GetMemoLookups()
{
    CRsZepoMat& material = *Set().m_pZepoMat;
    CRsZepoStavSklady& store = *Set().m_pZepoStavSklady;
    // The pointers lead into the current set, so the list is usable only as long as that set
    // exists.
    return {&material, material.m_pZepoProstr, &store, store.m_pZepoEvidSklady};
}

void CExcelTableZepoStavy::BeforeImport()
{
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    for (const char* table : kReplacedTables) {
        // The node's copy is replaced wholesale: no deletion log.
        database.SetSqlTable(QString::fromLatin1(table));
        // The condition is set again for each table and keeps the deletion to the own node; rows
        // that other nodes have in the same tables stay. The first table that cannot be emptied
        // throws, and those after it in the list are not reached.
        database.SetSqlWhere(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()));
        if (!database.SqlDelete())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se smazat záznamy tabulky '") + QString::fromLatin1(table) +
                            QStringLiteral("' !"));
    }
}

void CExcelTableZepoStavy::Store(CRsZepoStav& set)
{
    // The number is taken before any cell is read. When the second row fails further down, the
    // first and third rows still carry 1 and 3.
    set.m_nPorZepo = ++m_nRowNumber;
    CRsZepoMat& material = *set.m_pZepoMat;
    CRsZepoProstr& means = *material.m_pZepoProstr;
    // Keys and texts are cleared before the cells are taken, because an empty cell writes nothing
    // below. Without this, a value left from an earlier row could end up in the material or means
    // of this one.
    set.m_nZepoMat = kPseudoNullLong;
    material.ClearLookupText();
    material.m_nZepoProstr = kPseudoNullLong;
    means.ClearLookupText();
    // Each filled text goes to the material and to its reference means alike.
    const auto both = [&](const char* field, QString CRsZepoMat::*ofMaterial, QString CRsZepoProstr::*ofMeans) {
        const CZyrMsExcelColumn* cell = Cell(field);
        if (cell->GetValue().isEmpty())
            return;
        SetTrimmedText(material.*ofMaterial, cell, material);
        SetTrimmedText(means.*ofMeans, cell, means);
    };
    both("Skp1", &CRsZepoMat::m_strKodSkp, &CRsZepoProstr::m_strKodSkp);
    both("Nazev", &CRsZepoMat::m_strNazProstr, &CRsZepoProstr::m_strNazProstr);
    both("Mj", &CRsZepoMat::m_strIdeMJ, &CRsZepoProstr::m_strIdeMJ);
    both("KodCpkw", &CRsZepoMat::m_strIdeUcelUziti, &CRsZepoProstr::m_strIdeUcelUziti);
    both("KodCnd", &CRsZepoMat::m_strIdeNd, &CRsZepoProstr::m_strIdeNd);
    both("Jkpov", &CRsZepoMat::m_strJkpov, &CRsZepoProstr::m_strJkpov);
    both("ManMj", &CRsZepoMat::m_strIdeMJMan, &CRsZepoProstr::m_strIdeMJMan);
    both("PomMj", &CRsZepoMat::m_strIdeMJPom, &CRsZepoProstr::m_strIdeMJPom);
    // Only the material has an index; the means gets none. Unlike the texts above, this cell is
    // converted even when it is empty.
    material.m_nCenIndex = CZyrRecordset::TextToLong(Cell("IndexMat")->GetValue());
    SetDecimal(material.m_strKoefMJMan, Cell("KoefManMj"), 4, material);
    SetDecimal(means.m_strKoefMJMan, Cell("KoefManMj"), 4, means);
    SetDecimal(material.m_strKoefMJPom, Cell("KoefPomMj"), 4, material);
    SetDecimal(means.m_strKoefMJPom, Cell("KoefPomMj"), 4, means);
    if (!Cell("CzCpa")->GetValue().isEmpty()) {
        // Normalised once so that material and means get the same code, but its length is checked
        // for each recordset separately.
        const QString code = NormalisedCzCpa();
        material.m_strIdeCzCpa = CheckLength(code, material, QStringLiteral("IdeCzCpa"));
        means.m_strIdeCzCpa = CheckLength(code, means, QStringLiteral("IdeCzCpa"));
    }

    CRsZepoStavSklady& store = *set.m_pZepoStavSklady;
    CRsZepoEvidSklady& recordStore = *store.m_pZepoEvidSklady;
    // The store and its record store are cleared for the same reason as the material and means:
    // the empty cells below are skipped.
    set.m_nZepoStavSkladu = kPseudoNullLong;
    store.ClearLookupText();
    store.m_nZepoEvidSkladu = kPseudoNullLong;
    recordStore.ClearLookupText();
    if (!Cell("SkladUcetni")->GetValue().isEmpty())
        SetTrimmedText(recordStore.m_strIdeEvidSkladu, Cell("SkladUcetni"), recordStore);
    // Each entry pairs a cell with the member it fills in the store and the one it fills in the
    // record store. The accounting store's identifier above has no such pair and goes to the
    // record store alone.
    for (const auto& [cell, ofStore, ofRecordStore] :
         {std::tuple{"KodRezortu", &CRsZepoStavSklady::m_strIdeRezortu, &CRsZepoEvidSklady::m_strIdeRezortu},
          std::tuple{"KodDz", &CRsZepoStavSklady::m_strIdeDruhZasob, &CRsZepoEvidSklady::m_strIdeDruhZasob}}) {
        if (Cell(cell)->GetValue().isEmpty())
            continue;
        SetTrimmedText(store.*ofStore, Cell(cell), store);
        SetTrimmedText(recordStore.*ofRecordStore, Cell(cell), recordStore);
    }
    SetDecimal(set.m_strMnoUct, Cell("Mnozstvi"), 5, set);
    SetDecimal(set.m_strCenJedn, Cell("CenaMj"), 2, set);
    if (!Cell("InventSkup")->GetValue().isEmpty()) {
        InventSkupName();
        // The symbol is trimmed and turned into its code; with an empty cell this method leaves
        // the group of the state untouched.
        set.m_nKodUctSkup = CKodUctSkup::CodeFromSymbol(Cell("InventSkup")->GetValue().trimmed());
    }
}
