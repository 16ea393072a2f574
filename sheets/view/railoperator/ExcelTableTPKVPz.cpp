/*
 * Imports the rows of the TPKV emergency-stock sheet into resources of means, adding up rows that
 * share material and store. BeforeImport clears the earlier stocks, then loads the store names and
 * the last new number that later steps rely on. For a row, AcceptRowForImport may rewrite the name
 * and code cells, GetRowMatch builds the resource name to look for, Store fills the resource with
 * its means, group and store, and AfterRowStored completes the catalogue entry. GetRowMatch and
 * Store must build the name alike, or repeated rows would no longer meet in one resource.
 */
#include "sheets/view/railoperator/ExcelTableTPKVPz.h"

#include "codelists/RsMJ.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransactionScope.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/sites/RsSklady.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/reserves/PzCatalogueRule.h"
#include "stock/reserves/PzKits.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// The kinds of means in the seeded code list: "Hutní materiál" for kit items, the unsorted consumables for the rest.
const QString kPzKindKitMaterial = QStringLiteral("7FB98980-6A84-4176-B9FB-D2AEB1B2B9CA");
const QString kPzKindUnsorted = QStringLiteral("FDE301BD-A28F-42B4-A3A3-5E54C47AA25D");
// Written as the group of a stored resource, and compared as the exact storage group when a
// catalogue means is looked for.
const QString kPzTpkv = QStringLiteral("TPKV");

// The text in front of the kit without the character before it; the whole text when the kit is not in it.
QString PzInFrontOfKit(const QString& text, const QString& kit)
{
    const qsizetype at = text.indexOf(kit);
    if (at < 0)
        return text;
    // In "Lopata K1" the kit "K1" is at 7, so the first 6 characters, "Lopata", come back.
    // Position 0 is taken apart because left(-1) would return the whole text instead of nothing.
    return at == 0 ? QString() : text.left(at - 1);
}

// The field has to be the set's own member, because its address tells the set which column becomes
// null.
void PzSetNumber(QString& field, const CZyrNumber& value, CZyrRecordset& set)
{
    field = value.GetText();
    set.SetFieldNull(&field, field.isEmpty());
}

} // namespace

CExcelTableTPKVPz::CExcelTableTPKVPz(CExcelExchange* exchange, int tableNumber) : CExcelSheetOf(exchange, tableNumber)
{
}

CExcelTableTPKVPz::~CExcelTableTPKVPz() = default;

const CExcelTableTPKVPz::Columns& CExcelTableTPKVPz::GetColumns() const
{
    // Every cell is the sheet's own rules' to read: the material's code and name are brought to one spelling first.
    static const Columns columns{
        Column::Computed("SkupSkladu", "Skupina skladů", 100).Mandatory(),
        Column::Computed("IdeSkladu", "Sklad", 100).Mandatory(),
        Column::Computed("NazSkladu", "Název skladu", 100).Mandatory(),
        Column::Computed("KodSkp", "SKP", 100).Mandatory(),
        Column::Computed("NazSkp", "Název SKP", 100).Mandatory(),
        Column::Computed("Index", "Index", 100).Mandatory(),
        Column::Computed("Jkpov", "Klasifikace JKPOV", 100).Mandatory(),
        Column::Computed("NazProstr", "Popis materiálu", 100).Mandatory(),
        Column::Computed("IdeMJ", "MJ", 100).Mandatory(),
        Column::Computed("MnoEvid", "Množství evidenční", 100).Mandatory().Right(),
        Column::Computed("CenaMJ", "Cena/MJ", 100).Mandatory().Right(),
        Column::Computed("CenaCelk", "Celkem Kč", 100).Mandatory().Right(),
        Column::Computed("Podpolozka", "Podpoložka", 100).Mandatory(),
    };
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableTPKVPz::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = NewSet();
    // Rows are found by name, so that rows of one item and store add up; only the identifier stays unique.
    set->SkipNazAnZdrojeUniqueKey();
    CRsProstr& means = *set->m_pProstr;
    means.SetUsed();
    means.Initialize();
    means.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    UseFoundOrMade(*means.m_pMJ);
    UseFoundOrMade(*means.m_pSkp);
    means.RemoveUnusedLookups();
    UseFoundOrMade(*set->m_pSkupiny);
    set->m_pSkupiny->SetIdentifierKeyOnly();
    UseFoundOrMade(*set->m_pSklady);
    set->RemoveUnusedLookups();
    // A second recordset on the catalogue, apart from the means joined to the resource: the kit
    // search and AfterRowStored can move it without disturbing the row being stored.
    m_pProstr = std::make_unique<CRsProstr>(database);
    m_pProstr->Initialize();
    return set;
}

QString CExcelTableTPKVPz::StoreName() const
{
    return m_storeNames.NormalizeStoreName(ValueOf(Cell("NazSkladu")));
}

// Computed from the cells at each call, so once ResolveKitItem has rewritten them it yields the
// code that belongs to the catalogue means.
QString CExcelTableTPKVPz::MaterialCode() const
{
    return m_filters.MaterialCodeMap(ValueOf(Cell("Jkpov")), ValueOf(Cell("NazProstr")));
}

std::optional<CExcelTableTPKVPz::SRowMatch> CExcelTableTPKVPz::GetRowMatch()
{
    const QString kind = CPzKits::GetItemKit(ValueOf(Cell("KodSkp")), MaterialCode());
    const QString store = StoreName();
    // Has to equal the resource name that Store writes: a material normalised to "Lopata" in the
    // store "12" gives "Lopata, S:12". A store not yet in m_stores yields an empty identifier
    // here, as it is made only later, by StoreIdent.
    const QString name = m_filters.NormalizeMaterialName(ValueOf(Cell("NazProstr")), kind) + QStringLiteral(", S:") +
                         m_stores.value(store);
    const QString source = m_pRecordset->GetSourceName();
    return SRowMatch{.within = NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".KodTypu = ") +
                               QString::number(CRsAnZdroje::kMeans),
                     .column = source + QStringLiteral(".NazAnZdroje"),
                     .value = name};
}

void CExcelTableTPKVPz::DeleteElseUpdate(const CZyrRecordset& set, long key, const QString& assignments)
{
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    const auto aim = [&] {
        database.SetSqlTable(set.GetTableName());
        database.SetSqlWhere(set.GetKeyColumn() + QStringLiteral(" = ") + QString::number(key));
    };
    {
        // A row something refers to refuses the delete: that leaves neither the row nor the log touched.
        CZyrTransactionScope scope(database);
        aim();
        if (database.DeleteWithHistory(set.GetGuidColumn())) {
            scope.Commit();
            return;
        }
    }
    // The delete's scope has ended without a commit by now, so the update runs in a transaction of
    // its own. Table and condition are set again rather than relied on after the delete.
    CZyrTransactionScope scope(database);
    aim();
    if (database.SqlUpdate(assignments))
        scope.Commit();
}

// Resources go before the means: a means still named by a resource of the previous import would
// refuse its delete and only be marked.
void CExcelTableTPKVPz::ClearEmergencyStocks()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    CRsSkupiny groups(database);
    groups.Initialize();
    groups.SetFilter(MakeNodeCondition(groups) + QStringLiteral(" AND ") + groups.GetSourceName() +
                     QStringLiteral(".IdeSkupiny LIKE 'TPKV%'"));
    groups.OpenOrThrow();
    std::vector<long> groupKeys;
    for (; !groups.IsEOF(); groups.MoveNext())
        groupKeys.push_back(groups.GetKey());
    groups.Close();

    CRsAnZdroje resources(database, false);
    resources.Initialize();
    for (const long group : groupKeys) {
        resources.SetFilter(resources.GetSourceName() + QStringLiteral(".nSkupiny = ") + QString::number(group) +
                            QStringLiteral(" AND ") + resources.GetSourceName() + QStringLiteral(".KodTypu = ") +
                            QString::number(CRsAnZdroje::kMeans));
        resources.OpenOrThrow();
        // The keys are gathered and the recordset closed first, so that no delete runs while its
        // rows are still being read. The means below are handled likewise.
        std::vector<long> keys;
        for (; !resources.IsEOF(); resources.MoveNext())
            keys.push_back(resources.GetKey());
        resources.Close();
        // These are the columns AddQuantities adds to. Left filled, an old 5 and a new row of 3
        // would make 8; emptied, they let the row start afresh and make 3. In CExcelTableTPKVPzAdd
        // nothing is cleared, and 8 is the result.
        for (const long key : keys)
            DeleteElseUpdate(resources, key,
                             QStringLiteral("MnoDod = NULL, MnoDodPoz = NULL, MnoDodSml = NULL, MnoStav = NULL"));
    }

    CRsProstr means(database);
    means.Initialize();
    means.SetFilter(MakeNodeCondition(means) + QStringLiteral(" AND ") + means.GetSourceName() +
                    QStringLiteral(".UzivRozlis LIKE 'TPKV%'"));
    means.OpenOrThrow();
    std::vector<std::pair<long, QString>> entries;
    for (; !means.IsEOF(); means.MoveNext())
        entries.emplace_back(means.GetKey(), means.m_strUzivRozlis);
    means.Close();
    // A means still used no longer counts as the authority's until a row meets it again.
    for (const auto& [key, group] : entries)
        DeleteElseUpdate(means, key, QStringLiteral("UzivRozlis = ") + SqlTextLiteral(group + QStringLiteral(" *")));
}

long CExcelTableTPKVPz::LastNewNumber()
{
    CRsAnZdroje resources(GetExchange()->GetDatabase(), false);
    resources.Initialize();
    const QString source = resources.GetSourceName();
    resources.SetFilter(MakeNodeCondition(resources) + QStringLiteral(" AND ") + source +
                        QStringLiteral(".KodTypu = ") + QString::number(CRsAnZdroje::kMeans) + QStringLiteral(" AND ") +
                        source + QStringLiteral(".IdeAnZdroje LIKE 'TPKV-N-%'"));
    resources.OpenOrThrow();
    // The largest number, not the last identifier in text order: "TPKV-N-99999" sorts after "TPKV-N-100000".
    long last = 0;
    for (; !resources.IsEOF(); resources.MoveNext()) {
        // For "TPKV-N-00042" the text after the prefix is "00042", which counts as 42. Reading
        // stops at the first character that is no digit; without leading digits toLong gives 0 and
        // the maximum stays.
        const QString rest = resources.m_strIdeAnZdroje.mid(m_strNewPrefix.size());
        qsizetype digits = 0;
        while (digits < rest.size() && rest.at(digits).isDigit())
            ++digits;
        last = std::max(last, rest.left(digits).toLong());
    }
    resources.Close();
    return last;
}

void CExcelTableTPKVPz::BeforeImport()
{
    // Comes before LastNewNumber, so the numbers of resources that stayed are counted, while
    // deleted ones above them are given out again.
    ClearEmergencyStocks();
    m_storeNames = CPzStoreNames::FromSettings();
    CRsSklady stores(GetExchange()->GetDatabase());
    stores.Initialize();
    stores.SetFilter(MakeNodeCondition(stores));
    stores.OpenOrThrow();
    m_stores.clear();
    for (; !stores.IsEOF(); stores.MoveNext()) {
        // When two stores of the node share a name, the first one read keeps it, and the rows go
        // to that store.
        if (!m_stores.contains(stores.m_strNazSkladu))
            m_stores.insert(stores.m_strNazSkladu, stores.m_strIdeSkladu);
    }
    stores.Close();
    m_nLastNumber = LastNewNumber();
    m_strPendingIdent.clear();
    QStringList inactive;
    for (const int rule : PzInactiveCatalogueRules())
        inactive << QString::number(rule);
    if (const CZyrDataApp* app = CZyrDataApp::Current(); app && !inactive.isEmpty())
        app->WriteLog(QStringLiteral("Pravidla názvů materiálu bez nového textu se nepoužijí: ") +
                      inactive.join(QStringLiteral(", ")));
}

// On success the recordset stays open on the row found, for the caller to read and close; on
// failure it is closed here, so the next search can open it again. The exact comparison leaves out
// a means the clearing marked "TPKV *".
bool CExcelTableTPKVPz::FindTpkvMeans(const QString& condition)
{
    m_pProstr->SetFilter(MakeNodeCondition(*m_pProstr) + QStringLiteral(" AND ") + condition);
    m_pProstr->OpenOrThrow();
    for (; !m_pProstr->IsEOF(); m_pProstr->MoveNext()) {
        if (m_pProstr->m_strUzivRozlis == kPzTpkv)
            return true;
    }
    m_pProstr->Close();
    return false;
}

void CExcelTableTPKVPz::ResolveKitItem(const QString& kit)
{
    const QString code = MaterialCode();
    const QString source = m_pProstr->GetSourceName();
    // Keeps what stands before the kit and drops what follows it: "Lopata-K1/3" with the kit "K1"
    // is searched as "Lopata K1". A name without the kit is searched whole, with the kit added.
    const QString search = PzInFrontOfKit(ValueOf(Cell("NazProstr")), kit) + QLatin1Char(' ') + kit;
    if (!FindTpkvMeans(SqlTextEquals(source + QStringLiteral(".NazProstr"), search)) &&
        !FindTpkvMeans(source + QStringLiteral(".UzivKod = ") + SqlTextLiteral(CPzKits::GetUserCode(kit, code))))
        return;
    const QString name = m_pProstr->m_strNazProstr;
    const QString userCode = m_pProstr->m_strUzivKod;
    m_pProstr->Close();
    const QString digit = CPzKits::GetKitDigit(kit);
    // The whole name, kit included: cut in front of the kit it would normalise to another means than the match,
    // whose user code it would then repeat.
    Cell("NazProstr")->SetValue(name);
    const qsizetype at = userCode.indexOf(kit);
    // A user code "K1123" with the kit "K1" leaves "123"; with the digit "4" that makes "4123",
    // filled with zeros to "412300000000". A longer text is not cut, and a user code without the
    // kit is taken whole.
    const QString number = at < 0 ? userCode : userCode.mid(at + kit.size());
    Cell("Jkpov")->SetValue((digit + number).leftJustified(12, QLatin1Char('0')));
}

bool CExcelTableTPKVPz::AcceptRowForImport()
{
    if (ValueOf(Cell("Podpolozka")) == QLatin1String("v"))
        return false;
    const QString skp = ValueOf(Cell("KodSkp"));
    const QString code = MaterialCode();
    if (!CPzKits::GetItemKit(skp, code).isEmpty())
        return true;
    // Rewrites cells that GetRowMatch and Store read, so it has to happen before the row is
    // matched.
    if (const QString kit = CPzKits::GetSpecialCodeKit(skp, code); !kit.isEmpty())
        ResolveKitItem(kit);
    return true;
}

QString CExcelTableTPKVPz::StoreIdent(const QString& name)
{
    if (const auto found = m_stores.constFind(name); found != m_stores.constEnd())
        return *found;
    CRsSklady stores(GetExchange()->GetDatabase());
    stores.Initialize();
    // A condition that is never true opens the set without rows, just to add one.
    stores.SetFilter(QStringLiteral("1 = 0"));
    stores.OpenOrThrow();
    stores.AddNew();
    CheckTextFits(stores, name, &stores.m_strNazSkladu);
    stores.m_strNazSkladu = name;
    if (!stores.Update()) {
        stores.CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Nepodařilo se založit sklad '") + ZyrQuotedValue(name) + QStringLiteral("' !"));
    }
    // This method sets only the name; the identifier is read from the set after the update.
    // Keeping it in m_stores stops later rows of the same name from making a second store.
    const QString ident = stores.m_strIdeSkladu;
    stores.Close();
    m_stores.insert(name, ident);
    return ident;
}

void CExcelTableTPKVPz::AddQuantities(CRsAnZdroje& set)
{
    const QString text = DecimalCellText(Cell("MnoEvid"));
    if (text.isEmpty())
        return;
    const QString part = ValueOf(Cell("Podpolozka"));
    CZyrNumber quantity(3);
    quantity.SetText(text);
    CZyrNumber none(3);
    const auto add = [&set](QString& field, const CZyrNumber& value) {
        CZyrNumber sum(3);
        // A null field counts as empty text, so the first quantity starts the sum: rows of 10 and
        // then 5 marked "u" leave 15 in MnoDod and in MnoStav.
        sum.SetText(set.IsFieldNull(&field) ? QString() : field);
        sum.Add(value);
        PzSetNumber(field, sum, set);
    };
    if (part == QLatin1String("u")) {
        add(set.m_strMnoDod, quantity);
        add(set.m_strMnoStav, quantity);
    } else if (part == QLatin1String("d")) {
        add(set.m_strMnoDod, quantity);
        add(set.m_strMnoDodPoz, quantity);
        add(set.m_strMnoDodSml, quantity);
    } else if (part == QLatin1String("dp")) {
        add(set.m_strMnoDod, quantity);
        add(set.m_strMnoDodPoz, quantity);
        // Rows marked "d" and "dp" can meet in one resource, since the mark is not part of its
        // name. Adding zero keeps the amount a "d" row put here.
        add(set.m_strMnoDodSml, none);
    }
}

void CExcelTableTPKVPz::Store(CRsAnZdrojeProstr& set)
{
    const QString store = StoreName();
    // Has to run before the resource is named, as the name ends with the identifier and a new
    // store gets one only here.
    const QString storeIdent = StoreIdent(store);
    const QString code = MaterialCode();
    const QString kind = CPzKits::GetItemKit(ValueOf(Cell("KodSkp")), code);
    const QString meansName = m_filters.NormalizeMaterialName(ValueOf(Cell("NazProstr")), kind);

    // A resource found by GetRowMatch keeps the identifier it has; the branches below serve new
    // ones.
    if (set.m_strIdeAnZdroje.isEmpty()) {
        QString ident;
        if (!kind.isEmpty()) {
            ident = CPzKits::GetUserCode(kind, code).left(12) + storeIdent;
        } else {
            // A failed row leaves its number to the next one.
            if (m_strPendingIdent.isEmpty())
                m_strPendingIdent = m_strNewPrefix + QStringLiteral("%1").arg(++m_nLastNumber, 5, 10, QLatin1Char('0'));
            // With 42 as the last number this is "TPKV-N-00043". Five digits are the least width,
            // so 100000 is written in full.
            ident = m_strPendingIdent;
        }
        CheckTextFits(set, ident, &set.m_strIdeAnZdroje);
        set.m_strIdeAnZdroje = ident;
    }
    const QString resourceName = meansName + QStringLiteral(", S:") + storeIdent;
    CheckTextFits(set, resourceName, &set.m_strNazAnZdroje);
    set.m_strNazAnZdroje = resourceName;

    CRsProstr& means = *set.m_pProstr;
    ResetLookup(set.m_nProstr, means);
    CheckTextFits(means, meansName, &means.m_strNazProstr);
    means.m_strNazProstr = meansName;
    means.m_nTypuProstr =
        GetExchange()->GetDatabase()->GetTypeKey(kind.isEmpty() ? kPzKindUnsorted : kPzKindKitMaterial);
    means.m_strUzivRozlis = CPzKits::GetStorageGroup(meansName);
    CheckTextFits(means, code, &means.m_strJkpov);
    means.m_strJkpov = code;
    // Lower case makes "KS" and "ks" one unit. An empty cell leaves the unit of the means as it
    // is.
    if (const QString unit = ValueOf(Cell("IdeMJ")).toLower(); !unit.isEmpty()) {
        ResetLookup(means.m_nMJ, *means.m_pMJ);
        CheckTextFits(*means.m_pMJ, unit, &means.m_pMJ->m_strIdeMJ);
        means.m_pMJ->m_strIdeMJ = unit;
    }
    if (const QString skp = ValueOf(Cell("KodSkp")); !skp.isEmpty()) {
        ResetLookup(means.m_nSkp, *means.m_pSkp);
        CheckTextFits(*means.m_pSkp, skp, &means.m_pSkp->m_strKodSkp);
        means.m_pSkp->m_strKodSkp = skp;
    }
    ResetLookup(set.m_nSkupiny, *set.m_pSkupiny);
    set.m_pSkupiny->m_strIdeSkupiny = kPzTpkv;
    AddQuantities(set);
    ResetLookup(set.m_nSkladu, *set.m_pSklady);
    set.m_pSklady->m_strNazSkladu = store;
    set.m_pSklady->m_strIdeSkladu = storeIdent;
    // From here the identifier counts as used, and the next new resource outside the kits takes a
    // further number.
    m_strPendingIdent.clear();
}

std::vector<CZyrRecordset*> CExcelTableTPKVPz::GetMemoLookups()
{
    return {Set().m_pProstr, m_pProstr.get()};
}

void CExcelTableTPKVPz::AfterRowStored()
{
    const long key = Set().m_nProstr;
    if (!ZyrIsSetKey(key))
        return;
    m_pProstr->SetFilter(m_pProstr->GetSourceName() + QStringLiteral(".nProstr = ") + QString::number(key));
    m_pProstr->OpenOrThrow();
    if (m_pProstr->IsEOF()) {
        m_pProstr->Close();
        return;
    }
    CRsProstr& means = *m_pProstr;
    const QString group = CPzKits::GetStorageGroup(means.m_strNazProstr);
    // Written only when the group differs or a code is missing, so repeated rows of one means
    // cause no further updates. A user code or code already there is kept.
    if (means.m_strUzivRozlis != group || means.m_strUzivKod.isEmpty() || means.m_strJkpov.isEmpty()) {
        const QString code = MaterialCode();
        means.Edit();
        means.m_strUzivRozlis = group;
        if (means.m_strUzivKod.isEmpty()) {
            const QString userCode = CPzKits::GetUserCode(CPzKits::GetItemKit(ValueOf(Cell("KodSkp")), code), code);
            CheckTextFits(means, userCode, &means.m_strUzivKod);
            means.m_strUzivKod = userCode;
        }
        if (means.m_strJkpov.isEmpty())
            means.m_strJkpov = code;
        if (!means.Update()) {
            // The edit is dropped and the recordset closed before the error goes out, so that the
            // next row can open it again.
            means.CancelUpdate();
            m_pProstr->Close();
            ZyrThrowDbError(QStringLiteral("Chyba zápisu do tabulky ") + means.GetDefaultSQL());
        }
    }
    m_pProstr->Close();
}
