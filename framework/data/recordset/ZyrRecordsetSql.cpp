/*
 * Builds the conditions a recordset opens with and runs small side queries on its table: maximum,
 * count, held texts and one update. The filter is a single text that some methods extend or cut
 * and others replace outright, so the order of calls decides what survives. Side queries go
 * through CZyrSelect, rendered for the kind of database in use, with table names and alias syntax
 * worked out here. Where a table memo is running, several of them are answered from it without a
 * query. Sort paths are only recorded here, after a check that each index they need is declared.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/data/recordset/ZyrTableMemo.h"

#include <algorithm>

void CZyrRecordset::AddFilter(const QString& condition)
{
    // Two conditions are joined inside one outer pair of parentheses, which RemoveFilter later
    // takes off again. If either side is empty, plain concatenation yields the other one
    // unchanged, so an empty condition leaves the filter as it was.
    if (!GetFilter().isEmpty() && !condition.isEmpty())
        SetFilter(QLatin1Char('(') + SqlAnd(GetFilter(), condition) + QLatin1Char(')'));
    else
        SetFilter(GetFilter() + condition);
}

// Column, value and finished condition are also kept apart from the filter, and a second call
// overwrites them while its condition is still added to the first. For column K and value 5 the
// condition is "(K=5 OR K IS NULL)"; its own parentheses keep the OR from reaching into whatever
// it is ANDed with.
void CZyrRecordset::AddNullOrEqualFilter(const QString& column, long value)
{
    m_d->m_strLeadColumn = column;
    m_d->m_nLeadValue = value;
    m_d->m_strLeadCondition = QLatin1Char('(') + column + QLatin1Char('=') + QString::number(value) +
                              QStringLiteral(" OR ") + column + QStringLiteral(" IS NULL)");
    AddFilter(m_d->m_strLeadCondition);
}

void CZyrRecordset::ReadSortThrough(const CZyrRecordset& lookup, const QStringList& orderColumns,
                                    const QStringList& indexColumns)
{
    ReadSortThrough({SSortStep{&lookup, indexColumns}}, orderColumns);
}

namespace {

// The name of the recordset's declared index of the columns in turn.
QString DeclaredSortIndex(const CZyrRecordset& recordset, const QStringList& columns)
{
    const std::vector<QStringList>& declared = recordset.GetSortIndexes();
    // Whole lists are compared, so the order of columns counts: an index declared on (a, b) does
    // not serve a request for (b, a).
    if (std::ranges::find(declared, columns) == declared.end())
        ZyrThrowDbError(QStringLiteral("Index %1 tabulky %2 není deklarován !")
                            .arg(columns.join(QStringLiteral(", ")), recordset.GetDefaultSQL()));
    return SortIndexName(recordset.GetDefaultSQL(), columns);
}

} // namespace

void CZyrRecordset::ReadSortThrough(const std::vector<SSortStep>& steps, const QStringList& orderColumns)
{
    // A new sort drops the breaks of the previous one too, so ReadBreakThrough has to be called
    // after this method.
    m_d->m_sortSteps.clear();
    m_d->m_sortBreaks.clear();
    const CZyrRecordset* before = this;
    for (const SSortStep& step : steps) {
        // The index belongs to the table the step starts from, not to the lookup it leads to. With
        // steps to A by x and then to B by y, x must be declared on this recordset and y on A.
        m_d->m_sortSteps.emplace_back(step.lookup, DeclaredSortIndex(*before, step.indexColumns));
        before = step.lookup;
    }
    m_d->m_sortLookupColumns = orderColumns;
}

void CZyrRecordset::ReadBreakThrough(const CZyrRecordset& lookup, const QStringList& orderColumns,
                                     const QStringList& indexColumns)
{
    // The rows are read through this table's foreign key of the lookup, after the sort's way.
    if (m_d->m_sortSteps.empty() ||
        std::ranges::none_of(m_d->m_lookups, [&](const auto& own) { return own.get() == &lookup; }))
        ZyrThrowDbError(
            QStringLiteral("Řazení tabulky %1 nevede přes číselník %2 !").arg(GetDefaultSQL(), lookup.GetDefaultSQL()));
    m_d->m_sortBreaks.push_back(
        CZyrRecordsetPrivate::SSortBreak{&lookup, DeclaredSortIndex(*this, indexColumns), orderColumns});
}

void CZyrRecordset::RemoveFilter(const QString& condition)
{
    QString filter = GetFilter();
    // The condition is searched for as text, so it must be spelled just as it was when added;
    // otherwise the filter stays untouched.
    if (condition.isEmpty() || !filter.contains(condition))
        return;
    if (SqlIsParenthesised(filter))
        filter = filter.mid(1, filter.size() - 2);
    // The joined form goes first, since removing the bare condition alone would leave its " AND "
    // behind. Taking "b=2" out of "(a=1 AND b=2)" first drops the outer parentheses, then " AND
    // b=2", leaving "a=1".
    filter.remove(QStringLiteral(" AND ") + SqlAndOperand(condition));
    filter.remove(condition);
    // What AddFilter grouped for the AND comes back as it was given.
    if (SqlIsParenthesised(filter) && SqlHasTopLevelOr(filter.mid(1, filter.size() - 2)))
        filter = filter.mid(1, filter.size() - 2);
    SetFilter(filter);
}

void CZyrRecordset::SetKeyFilter(long key)
{
    // Replaces the whole filter. The source name qualifies the key, so that a joined table with a
    // column of the same name does not make it ambiguous.
    SetFilter(SqlKeyTerm(GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn, QLatin1StringView("="), key));
}

void CZyrRecordset::SetKeyNullFilter()
{
    SetFilter(GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn + QStringLiteral(" IS NULL"));
}

void CZyrRecordset::SetEmptyFilter()
{
    // The flag tells a set emptied on request from one that merely has the same filter: OpenEmpty
    // uses the filter without setting it.
    m_d->m_bEmptyOnPurpose = true;
    SetKeyNullFilter();
}

void CZyrRecordset::SetNewRowsFilter()
{
    // The maximum is read at the time of the call and fixed in the text. If it is 120, the filter
    // takes keys from 121 up, so call this before the new rows are inserted.
    const QString condition =
        GetSourceName() + QLatin1Char('.') + m_d->m_strKeyColumn + QLatin1Char('>') + QString::number(SelectMaxKey());
    SetFilter(SqlAnd(GetFilter(), condition));
}

bool CZyrRecordset::OpenEmpty()
{
    SetKeyNullFilter();
    return Open();
}

bool CZyrRecordset::ReopenAtKey(long key)
{
    SetFilter(SqlKeyTerm(m_d->m_strKeyColumn, QLatin1StringView(" = "), key));
    return IsOpen() ? Requery() : Open();
}

bool CZyrRecordset::Requery()
{
    // A recordset opened with executeDirect is not run again; it is left as it stands and the
    // caller gets false.
    if (m_dwOptions & executeDirect)
        return false;
    if (m_d->m_bMultiFetch)
        Close();
    else
        CRecordset::Close();
    return Open();
}

QString CZyrRecordset::GetSchemaName() const
{
    const CZyrDatabase* database = KindDatabase();
    if (!database)
        return QString();
    const QString setting = database->GetSchemaSetting();
    if (database->IsSqlServer())
        return setting.isEmpty() ? QStringLiteral("dbo") : setting;
    if (database->IsOracle())
        return setting.isEmpty() ? database->GetProductCode() : setting;
    // PostgreSQL has no "dbo": its tables stand in the search path unless a schema is set.
    if (database->IsPostgreSql())
        return setting;
    return QString();
}

QString CZyrRecordset::GetTableName(const QString& table) const
{
    const QString name = table.isEmpty() ? GetDefaultSQL() : table;
    if (!UsesSchema() && !IsPostgreSql())
        return name;
    // An empty name is returned before the schema is put in front, so callers such as SelectCount
    // can test the result for emptiness.
    if (name.isEmpty())
        return QString();
    const QString schema = GetSchemaName();
    return schema.isEmpty() ? name : schema + QLatin1Char('.') + name;
}

QString CZyrRecordset::GetAliasKeyword() const
{
    // Oracle does not accept AS before a table alias.
    return IsOracle() ? QStringLiteral(" ") : QStringLiteral(" AS ");
}

long CZyrRecordset::SelectMaxKey(CZyrDatabase* pDatabase)
{
    // The memo answers only for the recordset's own database; a different one passed in is always
    // queried.
    if (CZyrTableMemo* memo = RunMemo(); memo && (!pDatabase || pDatabase == m_d->m_pZyrDatabase))
        return memo->MaxKey();
    return SelectMaxNumber(m_d->m_strKeyColumn, false, pDatabase);
}

void CZyrRecordset::OpenMaximum(CRecordset& maximum, const QString& column, bool withinBaseFilter,
                                const QString& condition) const
{
    // The caller supplies the recordset, and its database decides the dialect. MAX over no rows
    // still returns one row, holding NULL, so the caller has to test the value and not just the
    // end of the set.
    const CZyrSelect select{.columns = QStringLiteral("MAX(") + column + QLatin1Char(')'),
                            .from = GetTableName() + GetAliasKeyword() + GetSourceName(),
                            .where = SqlAnd(withinBaseFilter ? GetOpenBaseFilter() : QString(), condition)};
    maximum.Open(snapshot, select.Render(maximum.m_pDatabase ? maximum.m_pDatabase->Kind() : DbmsKind::Other));
}

std::vector<std::pair<QString, qsizetype>> CZyrRecordset::HeldTextsWithin(const QString& condition,
                                                                          const QString& column)
{
    if (CZyrTableMemo* memo = RunMemo())
        return memo->HeldTexts(condition, column);
    // The table by its own name, as a recordset of its own reads it: a lookup's alias is not the caller's.
    const CZyrSelect select{.columns = column,
                            .from = GetTableName() + GetAliasKeyword() + GetDefaultSQL(),
                            .where = SqlAnd(condition, column + QStringLiteral(" IS NOT NULL"))};
    CRecordset rows(m_d->m_pZyrDatabase);
    rows.Open(forwardOnly, select.Render(m_d->m_pZyrDatabase ? m_d->m_pZyrDatabase->Kind() : DbmsKind::Other));
    std::vector<std::pair<QString, qsizetype>> held;
    // Maps each text to its position in held, which keeps the order of first appearance while
    // counting repeats. Rows A, B, A give (A, 2), (B, 1). Positions stay valid when the vector
    // grows, as pointers into it would not.
    QHash<QString, size_t> places;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        CDBVariant value;
        rows.GetFieldValue(0, value);
        if (value.m_dwType != CDBVariant::DBVT_ASTRING)
            continue;
        const auto place = places.constFind(value.m_strVal);
        if (place != places.cend()) {
            ++held[*place].second;
            continue;
        }
        places.insert(value.m_strVal, held.size());
        held.emplace_back(value.m_strVal, 1);
    }
    return held;
}

bool CZyrRecordset::HoldsText(const QString& column, const QString& text) const
{
    // Both ways look only within the open base filter; filters added later do not narrow the
    // answer.
    if (CZyrTableMemo* memo = RunMemo())
        return !memo->KeysOf(GetOpenBaseFilter(), column, text, m_d->m_numberedParent).empty();
    const CZyrSelect select{.columns = QStringLiteral("count(*)"),
                            .from = GetTableName() + GetAliasKeyword() + GetSourceName(),
                            .where = SqlAnd(GetOpenBaseFilter(), SqlTextEquals(column, text))};
    CRecordset count(m_d->m_pZyrDatabase);
    count.Open(forwardOnly, select.Render(m_d->m_pZyrDatabase ? m_d->m_pZyrDatabase->Kind() : DbmsKind::Other));
    if (count.IsEOF())
        return false;
    CDBVariant value;
    count.GetFieldValue(0, value);
    return VariantToLong(value, 0) > 0;
}

long CZyrRecordset::VariantToLong(const CDBVariant& value, long fallback)
{
    switch (value.m_dwType) {
    case CDBVariant::DBVT_SHORT:
        return value.m_iVal;
    case CDBVariant::DBVT_LONG:
        return value.m_lVal;
    case CDBVariant::DBVT_ASTRING:
        // Text is converted whatever it holds; the fallback serves only the types not listed here,
        // NULL among them.
        return TextToLong(value.m_strVal);
    default:
        return fallback;
    }
}

long CZyrRecordset::SelectCount(const CZyrRecordset& recordset, const QString& condition)
{
    const QString table = recordset.GetTableName();
    // Without a table name nothing is queried and the count is 0, whereas SelectCountFrom gives -1
    // when no count could be read. Callers should test for a negative result before using it as a
    // number.
    if (table.isEmpty())
        return 0;
    return SelectCountFrom(recordset, table, condition);
}

long CZyrRecordset::SelectCountFrom(const CZyrRecordset& recordset, const QString& from, const QString& condition)
{
    const CZyrSelect select{.columns = QStringLiteral("count(*)"), .from = from, .where = condition};
    CRecordset count(recordset.m_d->m_pZyrDatabase);
    count.Open(forwardOnly,
               select.Render(recordset.m_d->m_pZyrDatabase ? recordset.m_d->m_pZyrDatabase->Kind() : DbmsKind::Other));
    if (count.IsEOF())
        return -1;
    CDBVariant value;
    count.GetFieldValue(0, value);
    return VariantToLong(value, -1);
}

void CZyrRecordset::ClearOmKey()
{
    ClearOmKeyWith(QString());
}

void CZyrRecordset::ClearOmKeyWith(const QString& assignments)
{
    // Without a master column there is nothing to clear, so this is reported before the database's
    // statement is touched.
    if (m_d->m_strMasterColumn.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl zadán OM-key pro: '") + GetTableName() + QStringLiteral("' !"));
    m_d->m_pZyrDatabase->SetSqlTable(GetTableName());
    // Table and condition are set on the shared database object before SqlUpdate uses them. The
    // key term limits the change to the current row.
    m_d->m_pZyrDatabase->SetSqlWhere(SqlKeyTerm(m_d->m_strKeyColumn, QLatin1StringView(" = "), GetKey()));
    // The assignments follow "= NULL" directly, so a non-empty text must begin with its own comma,
    // as in ", x = 1".
    if (!m_d->m_pZyrDatabase->SqlUpdate(m_d->m_strMasterColumn + QStringLiteral(" = NULL") + assignments))
        ZyrThrowDbError(m_d->m_pZyrDatabase->GetSqlError());
}
