/*
 * Replaces the own node's registers with the stores of the sheet. After the user agrees,
 * ClearOwnNode deletes the old rows or marks those that cannot go, and the base class then finds
 * or makes the processor. Each row afterwards fills a store and adds a record store with the same
 * number, name and building. The name starts with the working group, which the resource sheets
 * later read back as the unit, so the " - " between its parts matters to them.
 */
#include "sheets/view/railoperator/ExcelTableQXRSklady.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/db/Recordset.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "sheets/view/base/ExcelExchange.h"

#include <utility>
#include <vector>

namespace {

// The key of every row of the node in the table, with the text of the name column when one is given.
std::vector<std::pair<long, QString>> NodeRows(CZyrDatabase& database, const QString& table, const QString& key,
                                               long node, const QString& name = QString())
{
    // Reads the rows in blocks and returns them all before the caller deletes anything, so no
    // cursor is open over a table while its rows disappear.
    CRecordset rows(&database);
    rows.SetRowsetSize(100);
    rows.Open(CRecordset::snapshot,
              QStringLiteral("SELECT ") + key + (name.isEmpty() ? QString() : QStringLiteral(", ") + name) +
                  QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE nUzlu = ") + QString::number(node),
              CRecordset::readOnly | CRecordset::useMultiRowFetch);
    std::vector<std::pair<long, QString>> found;
    // MoveNext steps by a whole block and the inner loop goes through its rows: 250 rows come as
    // 100, 100 and 50.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        for (long row = 0; row < rows.GetRowsFetched(); ++row)
            found.emplace_back(rows.RowsetText(row, 0).toLong(), name.isEmpty() ? QString() : rows.RowsetText(row, 1));
    }
    return found;
}

// One delete of its own, so that a refusal (the row is still referred to) undoes nothing else and
// the import goes on; false when the database refused it.
bool DeleteLogged(CZyrDatabase& database, const QString& table, const QString& where, const QString& guidColumn)
{
    // Leaving before the Commit gives up this one delete; what earlier scopes committed stays.
    CZyrTransactionScope scope(database);
    database.SetSqlTable(table);
    database.SetSqlWhere(where);
    if (!database.DeleteWithHistory(guidColumn))
        return false;
    scope.Commit();
    return true;
}

// A row that cannot be deleted is marked instead.
void DeleteElseMark(CZyrDatabase& database, const QString& table, const QString& where, const QString& guidColumn,
                    const QString& assignments)
{
    if (DeleteLogged(database, table, where, guidColumn))
        return;
    // The mark has a transaction of its own, opened after that of the refused delete has ended. If
    // the update fails too, the row stays unmarked and the clearing goes on.
    CZyrTransactionScope scope(database);
    database.SetSqlTable(table);
    database.SetSqlWhere(where);
    if (database.SqlUpdate(assignments))
        scope.Commit();
}

// Names the columns that clearing a register needs: the key picks the row, the GUID column goes to
// the delete with history, and the name column receives the mark.
struct SNamedTable
{
    const char16_t* table;
    const char16_t* key;
    const char16_t* guid;
    const char16_t* name;
};

// Registers whose refused rows keep their name with " *" after it.
constexpr SNamedTable kNamedTables[] = {
    {u"Sklady", u"nSkladu", u"gSkladu", u"NazSkladu"},
    {u"EvidSklady", u"nEvidSkladu", u"gEvidSkladu", u"NazEvidSkladu"},
    {u"EvidInventSkup", u"nEvidInventSkup", u"gEvidInventSkup", u"NazEvidInventSkup"},
    {u"Budovy", u"nBudovy", u"gBudovy", u"NazBudovy"},
};

QString KeyTerm(const QString& column, long key)
{
    return column + QStringLiteral(" = ") + QString::number(key);
}

} // namespace

CExcelTableQXRSklady::CExcelTableQXRSklady(CExcelExchange* exchange, int tableNumber)
    : CExcelSheetOf(exchange, tableNumber)
{
}

CExcelTableQXRSklady::~CExcelTableQXRSklady() = default;

const CExcelTableQXRSklady::Columns& CExcelTableQXRSklady::GetColumns() const
{
    // Every cell is the sheet's own rules' to read: they compose the store's number and name.
    static const Columns columns{
        Column::Computed("PracSkup", "Pracovní skupina", 100).Mandatory(),
        Column::Computed("OrgJedn", "Organizační jednotka", 100).Mandatory(),
        Column::Computed("Uloziste", "Úložiště", 100).Mandatory(),
        Column::Computed("Cislo", "Číslo", 100).Mandatory(),
    };
    return columns;
}

std::unique_ptr<CRsSklady> CExcelTableQXRSklady::CreateSet()
{
    CZyrDatabase* database = GetExchange()->GetDatabase();
    auto set = NewSet();
    UseFoundOrMade(*set->m_pBudovy);
    set->RemoveUnusedLookups();
    // The record stores are written through a recordset beside the main one, because a row of this
    // sheet makes a record in both tables.
    m_pEvidSklady = std::make_unique<CRsEvidSklady>(database);
    m_pEvidSklady->Initialize();
    UseFoundOrMade(*m_pEvidSklady->m_pBudovy);
    m_pEvidSklady->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQXRSklady::StoreName() const
{
    // "Depo ", "Praha" and "12" give "Depo - Praha - 12". Text in front of the first " -" is what
    // RecordStoreUnit returns, here "Depo".
    return WithoutTrailingBlanks(WithoutTrailingBlanks(ValueOf(Cell("PracSkup"))) + QStringLiteral(" - ") +
                                 ValueOf(Cell("Uloziste")) + QStringLiteral(" - ") +
                                 WithoutTrailingBlanks(ValueOf(Cell("Cislo"))));
}

std::optional<CExcelTableQXRSklady::SRowMatch> CExcelTableQXRSklady::GetRowMatch()
{
    // A store that could not be deleted was renamed with " *", so it no longer matches and the row
    // gets a new store instead.
    return SRowMatch{.within = NodeCondition(),
                     .column = m_pRecordset->GetSourceName() + QStringLiteral(".NazSkladu"),
                     .value = StoreName()};
}

std::vector<CZyrRecordset*> CExcelTableQXRSklady::GetMemoLookups()
{
    return {m_pEvidSklady.get()};
}

void CExcelTableQXRSklady::BeforeImport()
{
    // The sheet replaces registers the user did not name, so nothing goes without a Yes.
    if (!ZyrAskYesNo(EZyrMessage::Question,
                     QStringLiteral("Import odstraní z vlastního uzlu zdroje, prostředky, sklady, evidenční sklady, "
                                    "inventární skupiny, budovy, zpracovatele a organizace. Pokračovat ?"),
                     EZyrDefaultButton::No))
        ZyrThrowDbError(QStringLiteral("Import předčasně ukončen uživatelem !"));
    // Clearing comes before the base call, which finds or makes the processor and its
    // organisation; in the reverse order both would be deleted again.
    ClearOwnNode();
    CExcelTableQXR::BeforeImport();
}

// Works from the rows that refer to others towards those referred to: resources, means, stores,
// groups and buildings, then processors, and organisations at the end. Another order would make
// the database refuse more deletes and leave more marked rows behind.
void CExcelTableQXRSklady::ClearOwnNode()
{
    CZyrDatabase& database = *GetExchange()->GetDatabase();
    const long node = GetOwnNode();
    for (const auto& [key, name] : NodeRows(database, QStringLiteral("AnZdroje"), QStringLiteral("nAnZdroje"), node)) {
        const QString where = KeyTerm(QStringLiteral("nAnZdroje"), key);
        // The parameters go first because they refer to the resource. Their delete is committed on
        // its own, so a resource that is then refused has already lost them.
        DeleteLogged(database, QStringLiteral("AnZdrojePar"), where, QStringLiteral("gAnZdrojePar"));
        // A resource that has to stay loses its quantities, so it no longer counts as stock.
        DeleteElseMark(database, QStringLiteral("AnZdroje"), where, QStringLiteral("gAnZdroje"),
                       QStringLiteral("MnoDod = NULL, MnoDodPoz = NULL, MnoDodSml = NULL, MnoStav = NULL"));
    }
    for (const auto& [key, name] : NodeRows(database, QStringLiteral("Prostr"), QStringLiteral("nProstr"), node))
        DeleteElseMark(database, QStringLiteral("Prostr"), KeyTerm(QStringLiteral("nProstr"), key),
                       QStringLiteral("gProstr"), QStringLiteral("UzivRozlis = 'QXR *'"));
    // The table puts the buildings after the stores and record stores, which refer to them.
    for (const SNamedTable& named : kNamedTables) {
        const QString table = QString::fromUtf16(named.table);
        const QString keyColumn = QString::fromUtf16(named.key);
        const QString nameColumn = QString::fromUtf16(named.name);
        // The mark is added to the current name, so a row refused in two imports ends as "Depo *
        // *".
        for (const auto& [key, name] : NodeRows(database, table, keyColumn, node, nameColumn))
            DeleteElseMark(database, table, KeyTerm(keyColumn, key), QString::fromUtf16(named.guid),
                           nameColumn + QStringLiteral(" = ") + SqlTextLiteral(name + QStringLiteral(" *")));
    }

    CRsZpr processors(&database);
    // Processors are deleted one at a time through their recordset, not by the direct delete used
    // for the other tables.
    processors.InitForDelete();
    for (const auto& [key, name] : NodeRows(database, QStringLiteral("Zpr"), QStringLiteral("nZpr"), node)) {
        processors.SetKeyFilter(key);
        processors.OpenOrThrow();
        // A row that has gone since the keys were read is passed over.
        if (!processors.IsEOF())
            processors.Delete();
        processors.Close();
    }
    for (const auto& [key, name] : NodeRows(database, QStringLiteral("Org"), QStringLiteral("nOrg"), node)) {
        const QString where = KeyTerm(QStringLiteral("nOrg"), key);
        // The units belong to the organisation, so they are deleted before it. An organisation
        // still referred to simply stays, without a mark.
        DeleteLogged(database, QStringLiteral("OrgStrukt"), where, QStringLiteral("gOrgStrukt"));
        DeleteLogged(database, QStringLiteral("Org"), where, QStringLiteral("gOrg"));
    }
}

void CExcelTableQXRSklady::Store(CRsSklady& store)
{
    // Without a processor the row ends here, before either of the two records is written.
    const long processorOrg = ProcessorOrg();
    const QString number = WithoutTrailingBlanks(ValueOf(Cell("Cislo")));
    const QString place = WithoutTrailingBlanks(ValueOf(Cell("Uloziste")));
    const QString name = StoreName();
    CheckTextFits(name, &store.m_strNazSkladu);
    CheckTextFits(number, &store.m_strIdeSkladu);
    store.m_strIdeSkladu = number;
    // The same text that GetRowMatch searches for, so a row repeated in the sheet meets the store
    // made by the first one.
    store.m_strNazSkladu = name;
    store.m_strJeZdroje = QStringLiteral("A");
    store.m_strJePohotZas = QStringLiteral("A");
    // The building is found or made by its name under the processor's organisation, for the store
    // here and for the record store below.
    store.m_pBudovy->m_strNazBudovy = place;
    store.m_pBudovy->m_nOrg = processorOrg;

    // The record store is always added: the operator's sheets find it by the store's number.
    CRsEvidSklady& evid = *m_pEvidSklady;
    // An error in an earlier row may have left the recordset open.
    if (evid.IsOpen())
        evid.Close();
    // Opened without rows, as the recordset serves for adding and nothing is searched for.
    if (!evid.OpenEmpty())
        ZyrThrowDbError(QStringLiteral("Evidenční sklady se nepodařilo otevřít !"));
    evid.AddNew();
    evid.m_strNazEvidSkladu = name;
    // The number as identifier is what RecordStoreUnit compares, in full for the emergency stocks
    // and by its beginning for the property sheet.
    evid.m_strIdeEvidSkladu = number;
    evid.m_pBudovy->m_strNazBudovy = place;
    evid.m_pBudovy->m_nOrg = processorOrg;
    // The record store is saved at once, while the store is only filled here and left for the
    // caller to save. A repeated row adds another record store.
    evid.Update();
    evid.Close();
}
