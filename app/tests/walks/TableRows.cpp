#include "app/tests/walks/TableRows.h"

#include "app/tests/walks/TablesSelect.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableInfo.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrDateTime.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// A recordset of the registered table, for its own queries.
std::unique_ptr<CZyrRecordset> TableRecordset(CZyrDatabase& database, const QString& table)
{
    const CZyrRecordsetClass* recordsetClass = database.FindRecordsetClass(table);
    return recordsetClass ? recordsetClass->CreateObject(&database) : nullptr;
}

// The keys of the tables' first rows by key order, as their recordsets open them: a table's keys are read once, and
// again after it gains a row. A reference may spell a table's name in another case than the registry does.
class CRowKeys
{
public:
    CRowKeys(CZyrDatabase& database, long count) : m_database(database), m_nCount(count) {}

    // The key of the table's row number n (up to the count), or of its last row when it has fewer; 0 when it has
    // none.
    long Key(const QString& table, long n)
    {
        auto found = m_keys.find(table.toLower());
        if (found == m_keys.end())
            found = m_keys.insert(table.toLower(), Read(table));
        return found->empty() ? 0 : found->at(std::min(size_t(n), found->size()) - 1);
    }
    void Forget(const QString& table) { m_keys.remove(table.toLower()); }

private:
    std::vector<long> Read(const QString& table) const
    {
        const std::unique_ptr<CZyrRecordset> rows = TableRecordset(m_database, table);
        std::vector<long> keys;
        if (!rows || rows->GetKeyColumn().isEmpty())
            return keys;
        rows->InitializeWithoutLookups();
        rows->SetSort(rows->GetKeyColumn());
        if (!rows->Open())
            return keys;
        for (; !rows->IsEOF() && long(keys.size()) < m_nCount; rows->MoveNext())
            keys.push_back(rows->GetKey());
        return keys;
    }

    CZyrDatabase& m_database;
    long m_nCount;
    QHash<QString, std::vector<long>> m_keys;
};

// A decimal of the row number n with a fraction, so that a list shows the decimals of every kind of number. A price
// ("Cen…") has another fraction than a quantity, so that their product, a total price, ends in a zero heller (1.5 ×
// 1.2 = 1.80) that a list must not drop.
QString DecimalOfRow(long n, const QString& column)
{
    const double fraction = column.startsWith(u"Cen"_s, Qt::CaseInsensitive) ? 0.2 : 0.5;
    return QString::number(double(n) + fraction, 'f', 1);
}

// The value of the column in the table's row number n (1, 2, ...): texts and numbers differ from row to row, so
// that no unique key repeats; decimals have a fraction.
void FillColumn(CZyrDatabase& database, CRowKeys& keys, CZyrRecordset& row, const CZyrColumn& column, long ownNode,
                long n)
{
    if (column.name.compare(row.GetKeyColumn(), Qt::CaseInsensitive) == 0)
        return;
    // A default GUID (the nodes table starts a row as the own node) would repeat: the save gives a new one.
    if (column.name.compare(row.GetGuidColumn(), Qt::CaseInsensitive) == 0) {
        static_cast<QString*>(column.member)->clear();
        return;
    }
    switch (column.type) {
    case EZyrColumnType::Integer: {
        long& value = *static_cast<long*>(column.member);
        if (value != 0 && value != kPseudoNullLong)
            return;
        if (column.name.compare(u"nUzlu"_s, Qt::CaseInsensitive) == 0) {
            value = ownNode;
            return;
        }
        const QString target = database.GetFkTargetTable(row.GetTableName(), column.name);
        if (target.isEmpty()) {
            value = n;
            return;
        }
        // A row of its own table would be the row itself: the first row of a tree has no parent.
        const long key = target.compare(row.GetTableName(), Qt::CaseInsensitive) == 0 ? 0 : keys.Key(target, n);
        value = key > 0 ? key : kPseudoNullLong;
        return;
    }
    case EZyrColumnType::Varchar: {
        QString& value = *static_cast<QString*>(column.member);
        if (!value.isEmpty())
            return;
        // Quantities and prices that a table keeps as decimal texts, which its lists compute with and show; a plan
        // keeps its conversion factors so too, and a text the table declares a decimal is one.
        static const QStringList numberTexts = {
            u"Mno"_s,          u"CenJednPresn"_s, u"CenCelk"_s,       u"CenJednProd"_s, u"CenCelkProd"_s,
            u"CenJedn"_s,      u"MnoUct"_s,       u"MnoNyni"_s,       u"MnoPred"_s,     u"MnoUctZepo"_s,
            u"MnoUctZdroje"_s, u"CenCelkZepo"_s,  u"CenCelkZdroje"_s, u"MnoMan"_s,      u"MnoPom"_s};
        static const QStringList planFactors = {u"KoefMJMan"_s, u"KoefMJPom"_s};
        if (numberTexts.contains(column.name, Qt::CaseInsensitive) || row.DeclaredDecimals(column.name) ||
            (row.GetTableName().compare(u"EvidPlan"_s, Qt::CaseInsensitive) == 0 &&
             planFactors.contains(column.name, Qt::CaseInsensitive))) {
            value = DecimalOfRow(n, column.name);
            return;
        }
        // The flags ("Je…") hold "A" or "N".
        value = column.length == 1 || column.name.startsWith(u"Je"_s)
                    ? u"N"_s
                    : u"Řádek %1 %2"_s.arg(n).arg(column.name).left(column.length);
        return;
    }
    case EZyrColumnType::Numeric: {
        QString& value = *static_cast<QString*>(column.member);
        if (value.isEmpty())
            value = column.scale > 0 ? DecimalOfRow(n, column.name) : QString::number(n);
        return;
    }
    case EZyrColumnType::Double:
        if (double& value = *static_cast<double*>(column.member); value == 0 || value == kPseudoNullDouble)
            value = DecimalOfRow(n, column.name).toDouble();
        return;
    case EZyrColumnType::Timestamp:
        if (auto& value = *static_cast<CZyrDateTime*>(column.member);
            value.IsNullDate() || value.GetStatus() != COleDateTime::valid) {
            const QDate today = QDate::currentDate().addDays(n - 1);
            value = CZyrDateTime(today.year(), today.month(), today.day());
        }
        return;
    case EZyrColumnType::LongBinary:
        return;
    }
}

} // namespace

long KeyOfARow(CZyrDatabase& database, const QString& table)
{
    const std::unique_ptr<CZyrRecordset> rows = TableRecordset(database, table);
    return rows && !rows->GetKeyColumn().isEmpty() ? rows->SelectMaxKey() : 0;
}

QStringList AddRowsToEveryTable(CZyrDatabase& database, long ownNode, long count, const QStringList& leftEmpty)
{
    QStringList tables;
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        if (!leftEmpty.contains(info.table, Qt::CaseInsensitive))
            tables << info.table;
    }
    // A table's count changes only by its own rows below: the counts are read once.
    const auto countAll = [&] {
        QHash<QString, long> counts;
        for (const QString& counted : SelectFromTables(database, tables, [](const QString&) { return u"COUNT(*)"_s; }))
            counts.insert(counted.section(u'|', 0, 0), counted.section(u'|', 1).toLong());
        return counts;
    };
    QStringList failures;
    CRowKeys keys(database, count);
    const QHash<QString, long> counts = countAll();
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        if (!counts.contains(info.table))
            continue;
        for (long n = counts.value(info.table) + 1; n <= count; ++n) {
            try {
                std::unique_ptr<CZyrRecordset> row = info.recordsetClass->CreateObject(&database);
                row->InitializeWithoutLookups();
                if (!row->OpenEmpty()) {
                    failures << info.table + u": open"_s;
                    break;
                }
                row->AddNew();
                // A table whose writer gives the keys itself gets the next one.
                if (long* key = row->GetKeyMember();
                    key && !row->IsGenerateKey() && (*key == 0 || *key == kPseudoNullLong))
                    *key = row->SelectMaxKey() + 1;
                for (const CZyrColumn& column : row->GetColumns())
                    FillColumn(database, keys, *row, column, ownNode, n);
                const bool written = row->Update();
                keys.Forget(info.table);
                if (!written) {
                    failures << info.table + u": "_s + database.GetSqlError();
                    break;
                }
            } catch (const CDBException& e) {
                failures << info.table + u": "_s + e.m_strError;
                break;
            }
        }
    }
    const QHash<QString, long> written = countAll();
    for (const QString& table : tables) {
        if (const long rows = written.value(table); rows < count)
            failures << u"%1: %2 rows"_s.arg(table).arg(rows);
    }
    return failures;
}

QStringList TablesReferringTo(CZyrDatabase& database, const QString& table)
{
    QStringList tables{table};
    for (qsizetype i = 0; i < tables.size(); ++i) {
        for (const CZyrRecordsetFkInfo& key : database.GetReferringKeys(tables.at(i))) {
            if (!tables.contains(key.table, Qt::CaseInsensitive))
                tables << key.table;
        }
    }
    return tables;
}

QStringList SelectFromTables(CDatabase& database, const QStringList& tables,
                             const std::function<QString(const QString&)>& selectList)
{
    return CTablesSelect(database, tables, selectList).Rows();
}
