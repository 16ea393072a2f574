/*
 * Turns each property row into a resource of one piece, together with a store, a record store and
 * a set of parameters. CreateSet prepares the recordsets, Store fills the resource and its
 * lookups, and AfterRowStored writes the parameters, which need the key of the saved resource.
 * Stores are numbered in memory through m_stores, so their identifiers depend on the order of the
 * rows. The authority number goes into the resource's name, its identifier and the choice of the
 * inventory group, so the three have to be read from the same cell in the same way.
 */
#include "sheets/view/railoperator/ExcelTableQXRMajetekAdd.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/railoperator/QxrOperator.h"

#include <algorithm>

namespace {

// The inventory group of each first letter of the authority number.
struct SLetterGroup
{
    QChar letter;
    const char16_t* group;
};
// The letters are compared exactly, so "B123" finds the first entry while "b123" finds none and
// the row is refused in Store.
constexpr SLetterGroup kLetterGroups[] = {
    {u'B', u"MAJ.21 - stavby a budovy - b"},
    {u'P', u"MAJ.31 - pozemky - p"},
    {u'S', u"MAJ.22 - samostatné movité věci a soubory movitých věcí - s"},
    {u'D', u"MAJ.28 - drobný dlouhodobý hmotný majetek - h"},
};

// The cells written as parameters, with their parameter types.
struct SParamCell
{
    const char* field;
    const char16_t* typeGuid;
    // The note's text goes to the parameter's note under a fixed value.
    bool note = false;
};
constexpr SParamCell kParamCells[] = {
    {"QXRMInv52", u"BF526C84-B482-488A-9DD0-DB5FAA05B6A6"},
    {"QXRMRokPor", u"D7512F24-1198-49A7-8043-02CC589FABEC"},
    {"QXRMRokVyr", u"B8A0109E-A56D-4D93-BC74-5140B178DA9C"},
    {"QXRMVyrCis", u"91F73DD1-AFE4-4FD8-81D6-435F44158F7A"},
    {"QXRMRokRek", u"28F424F8-27AE-4FEF-9882-3E5ECCC9F5E7"},
    {"QXRMPozn", u"63DEFC29-BB76-4BC2-8BFE-9D7AE353D2D0", true},
};

// "_Nezařazené kapacitní prostředky" of the seeded means kinds.
constexpr char16_t kUnsortedKindGuid[] = u"F0073E0E-745C-4919-B3A6-E94C57CB4152";

// A cell's lines as one line of text.
QString OneLine(QString text)
{
    // A carriage return is dropped and a line feed becomes a blank, so "a\r\nb" gives "a b" with a
    // single blank between the words.
    return text.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

CExcelTableQXRMajetekAdd::CExcelTableQXRMajetekAdd(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
}

// Defined here because the header only declares CRsAnZdrojePar, and the unique_ptr needs the
// complete type to destroy it.
CExcelTableQXRMajetekAdd::~CExcelTableQXRMajetekAdd() = default;

const CExcelTableQXRMajetekAdd::Columns& CExcelTableQXRMajetekAdd::GetColumns() const
{
    // Every cell is the sheet's own rules' to read: they compose the resource, its store and its parameters.
    static const Columns columns{
        Column::Computed("QXRMTr", "Tř", 100),
        Column::Computed("QXRMObor", "Obor", 100),
        Column::Computed("QXRMPdx", "Inv.č.PORDAX", 100),
        Column::Computed("QXRMSap", "Inv.č.SAP", 100),
        Column::Computed("QXRMPor", "Poř.čís.", 100),
        Column::Computed("QXRMInv52", "Inv.č.K52", 100),
        Column::Computed("QXRMSkp", "SKP", 100),
        Column::Computed("QXRMTyp", "Typ PDX", 100),
        Column::Computed("QXRMRokPor", "Rok poř.", 100),
        Column::Computed("QXRMRokVyr", "Rok výr.", 100),
        Column::Computed("QXRMVyrCis", "Výr.čís.", 100),
        Column::Computed("QXRMObest", "Obest.prostr.", 100),
        Column::Computed("QXRMZast", "Zast.plocha", 100),
        Column::Computed("QXRMHmot", "Hmotn.", 100),
        Column::Computed("QXRMPorCena", "Poř.cena", 100),
        Column::Computed("QXRMNazev", "Název", 100),
        Column::Computed("QXRMRokRek", "Dat.rek.", 100),
        Column::Computed("QXRMPozn", "Poznámka", 100),
        Column::Computed("QXRMInvTPKV", "Inv.č.TPKV/VURT", 100),
        Column::Computed("QXRMUloz", "Uložení-dislokace majetku", 100),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableQXRMajetekAdd::CreateSet()
{
    // With buildings, since Store writes the store and names a building for both the store and the
    // record store.
    auto set = NewResourceRecordset(true);
    m_pPar = std::make_unique<CRsAnZdrojePar>(GetExchange()->GetDatabase());
    m_pPar->Initialize();
    m_pPar->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQXRMajetekAdd::AssetName() const
{
    return WithoutTrailingBlanks(OneLine(ValueOf(Cell("QXRMNazev"))));
}

QString CExcelTableQXRMajetekAdd::AuthorityNumber() const
{
    // Blanks are cut at both ends, so the first character tested for the inventory group is a real
    // one: " B123" counts as "B123".
    return ValueOf(Cell("QXRMInvTPKV")).trimmed();
}

QString CExcelTableQXRMajetekAdd::ResourceName() const
{
    // The row match looks for this same text and SetResource saves it. A change to its composition
    // means that a repeated import no longer finds the resources stored earlier.
    return AssetName() + QLatin1Char(' ') + AuthorityNumber();
}

// Gives rows with the same prefix and location one store and every new pair the next number of its
// prefix. For prefix "521", a first location "Praha" gets "M 521 01", a second "Brno" gets "M 521
// 02", and "Praha" again returns the first. The returned reference points into m_stores, and a
// later call that adds a store may invalidate it.
const CQXRMajetekSklad& CExcelTableQXRMajetekAdd::StoreOf(const QString& prefix, const QString& location)
{
    int highest = 0;
    for (const CQXRMajetekSklad& store : m_stores) {
        if (store.prefix != prefix)
            continue;
        if (store.location == location)
            return store;
        // The highest number is gathered over the stores of this prefix alone, so each prefix
        // starts at 1.
        highest = std::max(highest, store.number);
    }
    CQXRMajetekSklad& store = m_stores.emplace_back();
    store.prefix = prefix;
    store.location = location;
    store.number = highest + 1;
    // Two digits are a minimum width: 7 is written "07" and 100 stays "100".
    store.ident = QStringLiteral("M ") + prefix + QLatin1Char(' ') +
                  QStringLiteral("%1").arg(store.number, 2, 10, QLatin1Char('0'));
    store.name = location + QStringLiteral(" - ") + store.ident;
    return store;
}

void CExcelTableQXRMajetekAdd::Store(CRsAnZdrojeProstr& set)
{
    // Asked for first, so a missing processor stops the row before any of its fields are set.
    const long processorOrg = ProcessorOrg();
    const QString number = AuthorityNumber();
    SetResource(set, number, AssetName(), kUnsortedKindGuid, u"Majetek");
    SetMeansUnit(set, QStringLiteral("ks"));
    // The dots are dropped, so "12.34.5 " is looked up as "12345". An empty code or "0" stands for
    // no code and leaves the means without a lookup by SKP.
    QString skp = WithoutTrailingBlanks(ValueOf(Cell("QXRMSkp"))).remove(QLatin1Char('.'));
    if (!skp.isEmpty() && skp != QLatin1String("0"))
        SetMeansSkp(set, skp);

    // The three characters are cut before the trimming, so " 521" gives "52" and the row is
    // refused, while "5210007" gives "521".
    const QString prefix = ValueOf(Cell("QXRMInv52")).left(3).trimmed();
    if (prefix.size() < 3)
        ZyrThrowDbError(QStringLiteral("Inventární číslo je kratší než 3 znaky !"));
    // The search runs over record stores whose identifier begins with the prefix. The ones this
    // sheet makes begin with "M ", so they do not answer it for an inventory number such as
    // "5210007". The default unit steps in when no store is found or its name has no " -".
    const QString unit = RecordStoreUnit(prefix, true).value_or(QString::fromUtf16(kQxrDefaultUnit));
    SetUnit(set, unit);

    const QString location = WithoutTrailingBlanks(ValueOf(Cell("QXRMUloz")));
    const CQXRMajetekSklad& record = StoreOf(prefix, location);
    // The unit may be an empty text, and the name then starts with the location. Unit "Depo" and
    // location "Praha" give "Depo - Praha - M 521 01".
    const QString storeName = unit.isEmpty() ? record.name : unit + QStringLiteral(" - ") + record.name;
    CRsSklady& store = *set.m_pSklady;
    // Both widths are checked before the lookups are reset and filled.
    CheckTextFits(store, storeName, &store.m_strNazSkladu);
    CheckTextFits(*store.m_pBudovy, location, &store.m_pBudovy->m_strNazBudovy);
    ResetLookup(set.m_nSkladu, store);
    store.m_strIdeSkladu = record.ident;
    store.m_strNazSkladu = storeName;
    store.m_strJeZdroje = QStringLiteral("A");
    ResetLookup(store.m_nBudovy, *store.m_pBudovy);
    store.m_pBudovy->m_strNazBudovy = location;
    store.m_pBudovy->m_nOrg = processorOrg;
    // The record store carries the same identifier, name and building as the store, so the two can
    // be paired by text.
    CRsEvidSklady& recordStore = *set.m_pEvidSklady;
    ResetLookup(set.m_nEvidSkladu, recordStore);
    recordStore.m_strIdeEvidSkladu = record.ident;
    recordStore.m_strNazEvidSkladu = storeName;
    ResetLookup(recordStore.m_nBudovy, *recordStore.m_pBudovy);
    recordStore.m_pBudovy->m_strNazBudovy = location;
    recordStore.m_pBudovy->m_nOrg = processorOrg;

    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct})
        *quantity = QStringLiteral("1.000");
    // A row is a single piece, so its unit price and its three totals are the same amount from one
    // cell.
    for (QString* price : {&set.m_strCenJedn, &set.m_strCenUctCelk, &set.m_strCenStavCelk, &set.m_strCenDoklCelk})
        GetCellDecimal(*price, Cell("QXRMPorCena"), 2, set);

    // The first match ends the method. An empty number, or one with another first letter, falls
    // through to the error below.
    for (const SLetterGroup& entry : kLetterGroups) {
        if (number.startsWith(entry.letter)) {
            SetInventoryGroup(set, QString::fromUtf16(entry.group));
            return;
        }
    }
    ZyrThrowDbError(QStringLiteral("Položku nelze zaúčtovat, první znak evid. čísla není B, P, S nebo D !"));
}

std::vector<CZyrRecordset*> CExcelTableQXRMajetekAdd::GetMemoLookups()
{
    std::vector<CZyrRecordset*> lookups = CExcelTableQXRResource::GetMemoLookups();
    lookups.push_back(m_pPar.get());
    return lookups;
}

void CExcelTableQXRMajetekAdd::AfterRowStored()
{
    CRsAnZdrojePar& par = *m_pPar;
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    // The key is there because the row has been saved by now; the parameters refer to the resource
    // through it.
    const long resource = Set().m_nAnZdroje;
    for (const SParamCell& cell : kParamCells) {
        const QString text = ValueOf(Cell(cell.field));
        // A skipped cell writes nothing, so a parameter stored by an earlier import stays as it
        // was.
        if (text.isEmpty() || text == QLatin1String("0"))
            continue;
        // The note keeps its line breaks in m_strPozn, while the other cells are flattened into
        // the value itself.
        const QString value = cell.note ? QStringLiteral("Pozn 01") : OneLine(text);
        CheckTextFits(par, value, &par.m_strHodnParText);
        if (cell.note)
            CheckTextFits(par, text, &par.m_strPozn);
        const long type = database.GetTypeKey(QString::fromUtf16(cell.typeGuid));
        // A parameter the resource holds already (a second import of the row) is written again,
        // since a resource keeps one parameter of a type and value.
        const QString source = par.GetSourceName();
        const QString ofType = SqlKeyTerm(source + QStringLiteral(".nTypuPar"), QLatin1StringView("="), type);
        const QString valueColumn = source + QStringLiteral(".HodnParText");
        // The value is part of the search. A year changed from 1998 to 1999 therefore adds a
        // second parameter, whereas a changed note is written over the old one because its value
        // is the same each time.
        QString filter = SqlKeyTerm(source + QStringLiteral(".nAnZdroje"), QLatin1StringView("="), resource) +
                         QStringLiteral(" AND ") + ofType + QStringLiteral(" AND ") + SqlTextEquals(valueColumn, value);
        // The memo names the one row (or none) the filter finds: the statement reads it by its key.
        if (CZyrTableMemo* memo = LookupMemo(par)) {
            const std::vector<long> keys =
                memo->KeysOf(ofType, valueColumn, value,
                             CZyrParentKey{.column = source + QStringLiteral(".nAnZdroje"), .key = resource});
            // With several keys the filter stays as it is and the database does the choosing.
            if (keys.size() <= 1)
                filter = SqlAnd(filter, SqlKeyIn(source + QLatin1Char('.') + par.GetKeyColumn(), keys));
        }
        par.SetFilter(filter);
        par.OpenOrThrow();
        if (par.IsEOF()) {
            // The resource and the type are set on a new row; a found row has both already, since
            // the filter asked for them.
            par.AddNew();
            par.m_nAnZdroje = resource;
            par.m_nTypuPar = type;
        } else {
            par.Edit();
        }
        par.m_strHodnParText = value;
        if (cell.note)
            par.m_strPozn = text;
        par.Update();
        // Closed within the loop because the next cell sets another filter and opens the recordset
        // again.
        par.Close();
    }
}
