/*
 * Imports stock rows from a sheet as new resources, together with the means, store and codes they
 * refer to. AddStockColumns declares the cells, CreateRecordset prepares the lookups to be found
 * or made, and StoreRow fills one resource per row through StoreMeans and StoreRecordStore. Since
 * one recordset serves all rows, each lookup is reset before its texts are written. Totals are
 * computed here from price and quantity.
 */
#include "stock/reserves/view/ExcelTableTPKVZdroje.h"

#include "framework/data/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsSkp.h"
#include "registers/codes/RsUcelUziti.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

namespace {

const QString kUnitCode = QStringLiteral("IdeMJ");

} // namespace

CExcelTableTPKVZdroje::CExcelTableTPKVZdroje(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKVResource(exchange, tableNumber)
{
    // Rows are only added, never matched to existing resources, which fits the fresh identifier
    // StoreRow makes for each.
    m_bAppendOnly = true;
}

void CExcelTableTPKVZdroje::AddStockColumns()
{
    // Remembers how many columns are already there, so the stock block can follow others: after
    // three earlier columns it starts at index 3. Must be taken before the first AddColumn below.
    m_nFirstStockColumn = m_columns.size();
    AddColumn(TpkvColumn("Skp1", "SKP_1"));
    AddColumn(TpkvColumn("IndexMat", "INDEX_MAT"));
    AddColumn(TpkvColumn("SkladUcetni", "SKLAD_UCETNI"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Mj", "MJ"));
    AddColumn(TpkvColumn("Mnozstvi", "MNOZSTVI"));
    AddColumn(TpkvColumn("CenaMj", "CENA_MJ"));
    AddColumn(TpkvColumn("KodCpkw", "KOD_CPKW"));
    AddColumn(TpkvColumn("KodCnd", "KOD_CND"));
    AddColumn(TpkvColumn("Jkpov", "JKPOV"));
    AddColumn(TpkvColumn("ManMj", "MAN_MJ", false));
    AddColumn(TpkvColumn("PomMj", "POM_MJ", false));
    AddColumn(TpkvColumn("KoefManMj", "KOEF_MAN_MJ", false));
    AddColumn(TpkvColumn("KoefPomMj", "KOEF_POM_MJ", false));
    AddColumn(TpkvColumn("InventSkup", "INVENT_SKUP"));
    AddColumn(TpkvColumn("KodRezortu", "KOD_REZORTU"));
    AddColumn(TpkvColumn("KodDz", "KOD_DZ"));
    AddColumn(TpkvColumn("CzCpa", "Cz_Cpa"));
}

void CExcelTableTPKVZdroje::DefineColumns()
{
    AddStockColumns();
}

void CExcelTableTPKVZdroje::UseStockLookups(CRsAnZdroje& set) const
{
    CRsProstr& means = *set.m_pProstr;
    // The means is found or made by its name alone.
    means.SkipUzivKodUniqueKey();
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{means.m_pMJMan, means.m_pMJPom, means.m_pSkp,
                                                                     means.m_pNd, means.m_pCzCpa, set.m_pUcelUziti})
        UseFoundOrMade(*code);
    means.RemoveUnusedLookups();
    CRsEvidSklady& store = *set.m_pEvidSklady;
    // The store may itself be new, so it is found or made like its kind of stock and its
    // department, which hang on it.
    UseFoundOrMade(store);
    UseFoundOrMade(*store.m_pDruhZasob);
    UseFoundOrMade(*store.m_pRezorty);
    store.RemoveUnusedLookups();
    // This lookup may be absent; StoreRecordStore then skips the inventory group as well.
    if (set.m_pEvidInventSkup)
        UseFoundOrMade(*set.m_pEvidInventSkup);
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVZdroje::CreateRecordset()
{
    auto set = NewResourceRecordset(false);
    auto& resources = static_cast<CRsAnZdroje&>(*set);
    UseStockLookups(resources);
    // The totals are the sheet's: the unit price at two decimals times the quantity.
    resources.KeepPricesOnSave();
    // Comes last, after all needed lookups were marked for use.
    resources.RemoveUnusedLookups();
    return set;
}

QString CExcelTableTPKVZdroje::NormaliseCzCpa(const QString& code)
{
    // Puts dots after the second and fourth digit: "139210" becomes "13.92.10". A code that
    // already has them is unchanged, because a dot arriving at length 2 or 5 is simply copied.
    // "13" gets no trailing dot, since one is added only before a further character, and an empty
    // code stays empty.
    QString normalised;
    for (const QChar c : code) {
        // Length 5 is two digits, a dot and two digits. Later digits follow without dots, so
        // "13921012" gives "13.92.1012".
        if (c != QLatin1Char('.') && (normalised.size() == 2 || normalised.size() == 5))
            normalised += QLatin1Char('.');
        normalised += c;
    }
    return normalised;
}

QString CExcelTableTPKVZdroje::Decimal(const CZyrMsExcelColumn* column, int decimals)
{
    // Passing the text through a number of the given decimals gives all stored values one form.
    CZyrNumber number(decimals);
    number.SetText(DecimalCellText(column));
    return number.GetText();
}

void CExcelTableTPKVZdroje::SetDecimal(QString& field, const CZyrMsExcelColumn* column, int decimals,
                                       CZyrRecordset& set)
{
    // An empty cell is stored as null, not as an empty text. The field is named to the recordset
    // by its address, so it must be a member of the set passed in.
    field = Decimal(column, decimals);
    if (field.isEmpty())
        set.SetFieldNull(&field);
}

void CExcelTableTPKVZdroje::StoreMeans(CRsAnZdroje& set)
{
    CRsProstr& means = *set.m_pProstr;
    // Drops the key and texts left from the previous row, which would otherwise link this row to
    // the wrong means. The same pair of reset and new text repeats for each lookup below.
    ResetLookup(set.m_nProstr, means);
    SetCheckedText(means.m_strNazProstr, Stock(kNazev), means, QStringLiteral("NazProstr"));
    SetCheckedText(means.m_strJkpov, Stock(kJkpov), means, QStringLiteral("Jkpov"));
    SetDecimal(means.m_strKoefMJMan, Stock(kKoefManMj), 4, means);
    SetDecimal(means.m_strKoefMJPom, Stock(kKoefPomMj), 4, means);
    // An empty handling or auxiliary unit leaves the means without it.
    ResetLookup(means.m_nMJ, *means.m_pMJ);
    SetCheckedText(means.m_pMJ->m_strIdeMJ, Stock(kMj), *means.m_pMJ, kUnitCode);
    ResetLookup(means.m_nMJMan, *means.m_pMJMan);
    SetCheckedText(means.m_pMJMan->m_strIdeMJ, Stock(kManMj), *means.m_pMJMan, kUnitCode);
    ResetLookup(means.m_nMJPom, *means.m_pMJPom);
    SetCheckedText(means.m_pMJPom->m_strIdeMJ, Stock(kPomMj), *means.m_pMJPom, kUnitCode);
    ResetLookup(means.m_nNd, *means.m_pNd);
    SetCheckedText(means.m_pNd->m_strIdeNd, Stock(kKodCnd), *means.m_pNd, QStringLiteral("IdeNd"));
    // Must follow the line that stores the catalogue number, since it works from that field.
    means.MapCatalogueNumberToType(means.m_pNd->m_strIdeNd);
    ResetLookup(means.m_nSkp, *means.m_pSkp);
    SetCheckedText(means.m_pSkp->m_strKodSkp, Stock(kSkp1), *means.m_pSkp, QStringLiteral("KodSkp"));
    // The normalised code is what the sheet shows afterwards.
    CZyrMsExcelColumn& czCpa = *Stock(kCzCpa);
    // Written back to the cell before it is stored, so the sheet and the database get the same
    // code.
    czCpa.SetValue(NormaliseCzCpa(czCpa.GetValue()));
    ResetLookup(means.m_nCzCpa, *means.m_pCzCpa);
    SetCheckedText(means.m_pCzCpa->m_strIdeCzCpa, &czCpa, *means.m_pCzCpa, QStringLiteral("IdeCzCpa"));
    // The purpose code belongs to the resource, not to the means, so it is reset and set there.
    ResetLookup(set.m_nUcelUziti, *set.m_pUcelUziti);
    SetCheckedText(set.m_pUcelUziti->m_strIdeUcelUziti, Stock(kKodCpkw), *set.m_pUcelUziti,
                   QStringLiteral("IdeUcelUziti"));
}

void CExcelTableTPKVZdroje::StoreRecordStore(CRsAnZdroje& set)
{
    CRsEvidSklady& store = *set.m_pEvidSklady;
    ResetLookup(set.m_nEvidSkladu, store);
    SetCheckedText(store.m_strIdeEvidSkladu, Stock(kSkladUcetni), store, QStringLiteral("IdeEvidSkladu"));
    // Marks the store as belonging to this import, whether it was found or newly made.
    store.m_strJeTpkv = QStringLiteral("A");
    ResetLookup(store.m_nRezortu, *store.m_pRezorty);
    SetCheckedText(store.m_pRezorty->m_strIdeRezortu, Stock(kKodRezortu), *store.m_pRezorty,
                   QStringLiteral("IdeRezortu"));
    ResetLookup(store.m_nDruhZasob, *store.m_pDruhZasob);
    SetCheckedText(store.m_pDruhZasob->m_strIdeDruhZasob, Stock(kKodDz), *store.m_pDruhZasob,
                   QStringLiteral("IdeDruhZasob"));

    // The cast yields null both for an absent lookup and for one of another type; in either case
    // the rest, including the check of the symbol, is skipped.
    auto* group = dynamic_cast<CRsEvidInventSkup*>(set.m_pEvidInventSkup);
    if (!group)
        return;
    // Trimmed so that spaces around the symbol do not make it unknown.
    const QString symbol = CellText(Stock(kInventSkup)).trimmed();
    const QString name = CKodUctSkup::InventSkupNameFromSymbol(symbol);
    // An unknown symbol would file the stock under a group the authority does not know.
    if (CKodUctSkup::InventSkupToUctSkupText(name).isEmpty())
        ZyrThrowDbError(QStringLiteral("Položku '") + symbol +
                        QStringLiteral("' nelze zařadit do inventurní skupiny!"));
    // Reached only with a known symbol; for any other, the exception leaves the group of the set
    // untouched.
    ResetLookup(set.m_nEvidInventSkup, *group);
    group->m_nKodUctSkup = CKodUctSkup::CodeFromSymbol(symbol);
    group->m_strNazEvidInventSkup = CheckLength(name, *group, QStringLiteral("NazEvidInventSkup"));
}

void CExcelTableTPKVZdroje::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    // The counter is raised before use and padded to five digits: 7 gives "*TPKV*00007". A longer
    // number is written whole, as 123456 in "*TPKV*123456".
    const QString ident = QStringLiteral("*TPKV*") + QStringLiteral("%1").arg(++m_nRowCounter, 5, 10, QLatin1Char('0'));
    set.m_strIdeAnZdroje = CheckLength(ident, set, QStringLiteral("IdeAnZdroje"));
    // The identifier is added to the name so that rows with the same name can be told apart: "Deka
    // *TPKV*00007".
    set.m_strNazAnZdroje =
        CheckLength(CellText(Stock(kNazev)) + QLatin1Char(' ') + ident, set, QStringLiteral("NazAnZdroje"));
    // Each part also sets the reference in the resource, so saving the resource links it to its
    // means.
    StoreMeans(set);
    set.m_nCenIndex = CZyrRecordset::TextToLong(CellText(Stock(kIndexMat)));
    SetDecimal(set.m_strCenJedn, Stock(kCenaMj), 2, set);
    // The sheet has one quantity, so the book, actual and documented quantities all start from it.
    for (QString* quantity : {&set.m_strMnoUct, &set.m_strMnoStav, &set.m_strMnoDokl})
        SetDecimal(*quantity, Stock(kMnozstvi), 5, set);
    // Starts from the stored texts, already cut to two and five decimals, so the total agrees with
    // what the record shows.
    CZyrNumber total(2);
    total.SetText(set.m_strCenJedn);
    CZyrNumber quantity(5);
    quantity.SetText(set.m_strMnoUct);
    total.Multiply(quantity);
    CZyrNumber rounded(2);
    // Seven decimals hold the full product of two and five; the number with two decimals then
    // gives the final form. A price of 1.23 and a quantity of 1.7 give 2.09. An empty total stays
    // empty instead of becoming zero.
    rounded.SetText(total.IsEmpty() ? QString() : QString::number(total.GetValue(), 'f', 7));
    for (QString* sum : {&set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk}) {
        *sum = rounded.GetText();
        // Without a price or quantity the total is stored as null.
        if (sum->isEmpty())
            set.SetFieldNull(sum);
    }
    // Can end the row with an exception when the inventory symbol is unknown, by which time the
    // other fields are already filled.
    StoreRecordStore(set);
}
