/*
 * Exchanges the stock list with the resources of means. An import row becomes a new resource with
 * a generated identifier, while the means, units, codes, store and group it names go through
 * lookups set to be found or made. CreateSet prepares those lookups and Store fills them, first
 * the means, then the amounts, and the store with its group last. The export adds the shared stock
 * list columns, with the resource's unit price as the price.
 */
#include "sheets/view/authority/ExcelTableTPKVZdroje.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsDruhZasob.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

CExcelTableTPKVZdroje::CExcelTableTPKVZdroje(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKVResource(exchange, tableNumber)
{
    m_bAppendOnly = true;
}

const CExcelTableTPKVZdroje::Columns& CExcelTableTPKVZdroje::GetColumns() const
{
    static const Columns columns = StockListColumns<CRsAnZdrojeProstr>();
    return columns;
}

void CExcelTableTPKVZdroje::AddColumnsToFetch()
{
    CExcelTableTPKVResource::AddColumnsToFetch();
    FetchStockList(QStringLiteral("AnZdroje.CenJedn"));
}

// Sets up the joined tables for StoreMeans and StoreRecordStore: each code is marked as found or
// made before the unused lookups of its parent are removed, so that it survives the removal. It
// also sets m_pGroup, which StoreRecordStore needs.
void CExcelTableTPKVZdroje::UseStockLookups(CRsAnZdroje& set)
{
    CRsProstr& means = *set.m_pProstr;
    // The means is found or made by its name alone.
    means.SkipUzivKodUniqueKey();
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{means.m_pMJMan, means.m_pMJPom, means.m_pSkp,
                                                                     means.m_pNd, means.m_pCzCpa, set.m_pUcelUziti})
        UseFoundOrMade(*code);
    means.RemoveUnusedLookups();
    CRsEvidSklady& store = *set.m_pEvidSklady;
    UseFoundOrMade(store);
    UseFoundOrMade(*store.m_pDruhZasob);
    UseFoundOrMade(*store.m_pRezorty);
    store.RemoveUnusedLookups();
    m_pGroup = set.LookupAs<CRsEvidInventSkup>(*set.m_pEvidInventSkup);
    UseFoundOrMade(*m_pGroup);
}

// No owners are joined, as this sheet has no columns for them. The resource's own unused lookups
// go last, after UseStockLookups has marked those the rows fill.
std::unique_ptr<CRsAnZdrojeProstr> CExcelTableTPKVZdroje::CreateSet()
{
    auto set = NewResourceRecordset(false);
    UseStockLookups(*set);
    // The totals are the sheet's: the unit price at two decimals times the quantity.
    set->KeepPricesOnSave();
    set->RemoveUnusedLookups();
    return set;
}

// Each lookup is reset before its text is set, so that a code found for the previous row cannot
// stay attached to this one. The order therefore matters within each pair of lines.
void CExcelTableTPKVZdroje::StoreMeans(CRsAnZdroje& set)
{
    CRsProstr& means = *set.m_pProstr;
    ResetLookup(set.m_nProstr, means);
    SetTrimmedText(means.m_strNazProstr, Cell("Nazev"), means);
    SetTrimmedText(means.m_strJkpov, Cell("Jkpov"), means);
    SetDecimal(means.m_strKoefMJMan, Cell("KoefManMj"), 4, means);
    SetDecimal(means.m_strKoefMJPom, Cell("KoefPomMj"), 4, means);
    // An empty handling or auxiliary unit leaves the means without it.
    ResetLookup(means.m_nMJ, *means.m_pMJ);
    SetTrimmedText(means.m_pMJ->m_strIdeMJ, Cell("Mj"), *means.m_pMJ);
    ResetLookup(means.m_nMJMan, *means.m_pMJMan);
    SetTrimmedText(means.m_pMJMan->m_strIdeMJ, Cell("ManMj"), *means.m_pMJMan);
    ResetLookup(means.m_nMJPom, *means.m_pMJPom);
    SetTrimmedText(means.m_pMJPom->m_strIdeMJ, Cell("PomMj"), *means.m_pMJPom);
    ResetLookup(means.m_nNd, *means.m_pNd);
    SetTrimmedText(means.m_pNd->m_strIdeNd, Cell("KodCnd"), *means.m_pNd);
    // The type is derived from the catalogue number, so this follows the line that takes the
    // number from the cell.
    means.MapCatalogueNumberToType(means.m_pNd->m_strIdeNd);
    ResetLookup(means.m_nSkp, *means.m_pSkp);
    SetTrimmedText(means.m_pSkp->m_strKodSkp, Cell("Skp1"), *means.m_pSkp);
    // The normalised code is what the sheet shows afterwards.
    ResetLookup(means.m_nCzCpa, *means.m_pCzCpa);
    means.m_pCzCpa->m_strIdeCzCpa = CheckLength(NormalisedCzCpa(), *means.m_pCzCpa, QStringLiteral("IdeCzCpa"));
    ResetLookup(set.m_nUcelUziti, *set.m_pUcelUziti);
    SetTrimmedText(set.m_pUcelUziti->m_strIdeUcelUziti, Cell("KodCpkw"), *set.m_pUcelUziti);
}

// Fills the record store with its department and kind of stock, then the inventory group. The
// store is marked with "A" whether it is found or new.
void CExcelTableTPKVZdroje::StoreRecordStore(CRsAnZdroje& set)
{
    CRsEvidSklady& store = *set.m_pEvidSklady;
    ResetLookup(set.m_nEvidSkladu, store);
    SetTrimmedText(store.m_strIdeEvidSkladu, Cell("SkladUcetni"), store);
    store.m_strJeTpkv = QStringLiteral("A");
    ResetLookup(store.m_nRezortu, *store.m_pRezorty);
    SetTrimmedText(store.m_pRezorty->m_strIdeRezortu, Cell("KodRezortu"), *store.m_pRezorty);
    ResetLookup(store.m_nDruhZasob, *store.m_pDruhZasob);
    SetTrimmedText(store.m_pDruhZasob->m_strIdeDruhZasob, Cell("KodDz"), *store.m_pDruhZasob);

    // Taken before the group is touched: an unknown symbol throws here, and the code below is then
    // derived from a symbol known to be valid.
    const QString name = InventSkupName();
    CRsEvidInventSkup& group = *m_pGroup;
    ResetLookup(set.m_nEvidInventSkup, group);
    group.m_nKodUctSkup = CKodUctSkup::CodeFromSymbol(Cell("InventSkup")->GetValue().trimmed());
    group.m_strNazEvidInventSkup = CheckLength(name, group, QStringLiteral("NazEvidInventSkup"));
}

// Numbers the row and makes the identifier from that number, padded to five digits: 7 gives
// "*TPKV*00007", and from 100000 on it simply grows longer. The counter moves before the cells are
// checked, so a row that fails later has used up its number.
void CExcelTableTPKVZdroje::Store(CRsAnZdrojeProstr& set)
{
    const QString ident = QStringLiteral("*TPKV*") + QStringLiteral("%1").arg(++m_nRowCounter, 5, 10, QLatin1Char('0'));
    set.m_strIdeAnZdroje = CheckLength(ident, set, QStringLiteral("IdeAnZdroje"));
    // The identifier is appended to the name, which keeps resources of the same means apart by
    // name too.
    set.m_strNazAnZdroje =
        CheckLength(ValueOf(Cell("Nazev")) + QLatin1Char(' ') + ident, set, QStringLiteral("NazAnZdroje"));
    StoreMeans(set);
    set.m_nCenIndex = CZyrRecordset::TextToLong(ValueOf(Cell("IndexMat")));
    SetDecimal(set.m_strCenJedn, Cell("CenaMj"), 2, set);
    // A new resource starts with its accounting, actual and document quantities equal, all from
    // the one cell.
    for (QString* quantity : {&set.m_strMnoUct, &set.m_strMnoStav, &set.m_strMnoDokl})
        SetDecimal(*quantity, Cell("Mnozstvi"), 5, set);
    // The total is computed from the texts already stored, so it agrees with the rounded price and
    // quantity: 12.50 times 3.00000 gives 37.50.
    CZyrNumber total(2);
    total.SetText(set.m_strCenJedn);
    CZyrNumber quantity(5);
    quantity.SetText(set.m_strMnoUct);
    total.Multiply(quantity);
    CZyrNumber rounded(2);
    // The product is passed on with seven decimals and cut to two by the target number, not by the
    // formatting. An empty total stays empty instead of becoming zero.
    rounded.SetText(total.IsEmpty() ? QString() : QString::number(total.GetValue(), 'f', 7));
    for (QString* sum : {&set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk}) {
        *sum = rounded.GetText();
        // An empty sum is written as NULL, so a missing total is not confused with a total of
        // nothing.
        if (sum->isEmpty())
            set.SetFieldNull(sum);
    }
    StoreRecordStore(set);
}
