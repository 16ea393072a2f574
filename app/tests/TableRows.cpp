#include "app/tests/TableRows.h"

#include "framework/data/ZyrColumn.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrTableInfo.h"
#include "framework/platform/DbException.h"
#include "framework/platform/PseudoNull.h"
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

// The key of the table's row number n by key order, or of its last row when it has fewer; 0 when it has none.
long KeyOfRow(CZyrDatabase& database, const QString& table, long n)
{
    const std::unique_ptr<CZyrRecordset> rows = TableRecordset(database, table);
    if (!rows || rows->GetKeyColumn().isEmpty())
        return 0;
    rows->InitializeWithoutLookups();
    rows->SetSort(rows->GetKeyColumn());
    if (!rows->Open() || rows->IsEOF())
        return 0;
    long key = rows->GetKey();
    for (long row = 1; row < n; ++row) {
        rows->MoveNext();
        if (rows->IsEOF())
            break;
        key = rows->GetKey();
    }
    return key;
}

long CountRows(CZyrDatabase& database, const QString& table)
{
    const std::unique_ptr<CZyrRecordset> rows = TableRecordset(database, table);
    return rows ? CZyrRecordset::SelectCount(*rows, QString()) : 0;
}

// The value of the column in the table's row number n (1, 2, ...): texts and numbers differ from row to row, so
// that no unique key repeats.
void FillColumn(CZyrDatabase& database, CZyrRecordset& row, const CZyrColumn& column, long ownNode, long n)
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
        const long key =
            target.compare(row.GetTableName(), Qt::CaseInsensitive) == 0 ? 0 : KeyOfRow(database, target, n);
        value = key > 0 ? key : kPseudoNullLong;
        return;
    }
    case EZyrColumnType::Varchar: {
        QString& value = *static_cast<QString*>(column.member);
        if (value.isEmpty())
            // The flags ("Je…") hold "A" or "N".
            value = column.length == 1 || column.name.startsWith(u"Je"_s)
                        ? u"N"_s
                        : u"Řádek %1 %2"_s.arg(n).arg(column.name).left(column.length);
        return;
    }
    case EZyrColumnType::Numeric: {
        QString& value = *static_cast<QString*>(column.member);
        if (value.isEmpty())
            value = QString::number(n);
        return;
    }
    case EZyrColumnType::Double:
        if (double& value = *static_cast<double*>(column.member); value == 0 || value == kPseudoNullDouble)
            value = double(n);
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

QStringList AddRowsToEveryTable(CZyrDatabase& database, long ownNode, long count)
{
    QStringList failures;
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        for (long n = CountRows(database, info.table) + 1; n <= count; ++n) {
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
                    FillColumn(database, *row, column, ownNode, n);
                if (!row->Update()) {
                    failures << info.table + u": "_s + database.GetSqlError();
                    break;
                }
            } catch (const CDBException& e) {
                failures << info.table + u": "_s + e.m_strError;
                break;
            }
        }
    }
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        if (const long rows = CountRows(database, info.table); rows < count)
            failures << u"%1: %2 rows"_s.arg(info.table).arg(rows);
    }
    return failures;
}
