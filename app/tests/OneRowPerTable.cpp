/*
 * Puts one row into each registered table that has none and returns a list of what went wrong.
 * AddOneRowPerTable goes through the tables in the order the database lists them and has
 * FillColumn give each column a value before the row is written. For a foreign key, FillColumn
 * takes the key of a row already in the target table, so a reference gets a real key only if its
 * target was filled earlier in the walk or had rows before. A table that fails does not stop the
 * others.
 */
#include "app/tests/OneRowPerTable.h"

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
    // Null for a table without a registered recordset class; both callers test for it before they
    // query.
    return recordsetClass ? recordsetClass->CreateObject(&database) : nullptr;
}

bool HasRow(CZyrDatabase& database, const QString& table)
{
    const std::unique_ptr<CZyrRecordset> rows = TableRecordset(database, table);
    return rows && CZyrRecordset::SelectCount(*rows, QString()) > 0;
}

// Writes through column.member, a pointer to the row's own field, so each cast has to agree with
// the column's type. Only a field that still counts as unset is filled; a value the row already
// carries stays.
void FillColumn(CZyrDatabase& database, CZyrRecordset& row, const CZyrColumn& column, long ownNode)
{
    // The key and the GUID get no made-up value here: the caller sets the key itself where the
    // recordset does not generate one.
    if (column.name.compare(row.GetKeyColumn(), Qt::CaseInsensitive) == 0 ||
        column.name.compare(row.GetGuidColumn(), Qt::CaseInsensitive) == 0)
        return;
    switch (column.type) {
    case EZyrColumnType::Integer: {
        long& value = *static_cast<long*>(column.member);
        if (value != 0 && value != kPseudoNullLong)
            return;
        // Tested before the foreign key lookup, so the row belongs to the given node even if this
        // column also refers to a table.
        if (column.name.compare(u"nUzlu"_s, Qt::CaseInsensitive) == 0) {
            value = ownNode;
            return;
        }
        const QString target = database.GetFkTargetTable(row.GetTableName(), column.name);
        if (target.isEmpty()) {
            value = 1;
            return;
        }
        // A row of its own table would be the row itself: the first row of a tree has no parent.
        const long key = target.compare(row.GetTableName(), Qt::CaseInsensitive) == 0 ? 0 : KeyOfARow(database, target);
        // KeyOfARow gives 0 when it finds no key, and the column then becomes null instead of
        // pointing at a row 0. A target whose highest key is 30 gives 30.
        value = key > 0 ? key : kPseudoNullLong;
        return;
    }
    case EZyrColumnType::Varchar: {
        QString& value = *static_cast<QString*>(column.member);
        // The text is cut to the column: for NazOrg with length 10 it is "Řádek NazO". A column of
        // one character gets "N".
        if (value.isEmpty())
            value = column.length == 1 ? u"N"_s : (u"Řádek "_s + column.name).left(column.length);
        return;
    }
    case EZyrColumnType::Numeric: {
        QString& value = *static_cast<QString*>(column.member);
        if (value.isEmpty())
            value = u"1"_s;
        return;
    }
    case EZyrColumnType::Double:
        if (double& value = *static_cast<double*>(column.member); value == 0 || value == kPseudoNullDouble)
            value = 1;
        return;
    case EZyrColumnType::Timestamp:
        if (auto& value = *static_cast<CZyrDateTime*>(column.member);
            value.IsNullDate() || value.GetStatus() != COleDateTime::valid) {
            const QDate today = QDate::currentDate();
            value = CZyrDateTime(today.year(), today.month(), today.day());
        }
        return;
    case EZyrColumnType::LongBinary:
        return;
    }
}

} // namespace

// The highest key in the table, or 0 if the table is not registered or has no key column.
long KeyOfARow(CZyrDatabase& database, const QString& table)
{
    const std::unique_ptr<CZyrRecordset> rows = TableRecordset(database, table);
    return rows && !rows->GetKeyColumn().isEmpty() ? rows->SelectMaxKey() : 0;
}

QStringList AddOneRowPerTable(CZyrDatabase& database, long ownNode)
{
    QStringList failures;
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        // A table with rows is left as it is, so rows a test wrote before keep their values and a
        // second call adds nothing to them.
        if (HasRow(database, info.table))
            continue;
        try {
            std::unique_ptr<CZyrRecordset> row = info.recordsetClass->CreateObject(&database);
            row->InitializeWithoutLookups();
            if (!row->OpenEmpty()) {
                failures << info.table + u": open"_s;
                continue;
            }
            row->AddNew();
            // A table whose writer gives the keys itself gets the next one.
            if (long* key = row->GetKeyMember(); key && !row->IsGenerateKey() && (*key == 0 || *key == kPseudoNullLong))
                *key = row->SelectMaxKey() + 1;
            for (const CZyrColumn& column : row->GetColumns())
                FillColumn(database, *row, column, ownNode);
            // A refused write shows up either as false or as an exception; both end in the list
            // under the table's name.
            if (!row->Update())
                failures << info.table + u": "_s + database.GetSqlError();
        } catch (const CDBException& e) {
            failures << info.table + u": "_s + e.m_strError;
        }
    }
    // Counts again after all writes, so a table that failed above appears twice: once with its
    // error and once as having no row.
    for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
        if (!HasRow(database, info.table))
            failures << info.table + u": no row"_s;
    }
    return failures;
}
