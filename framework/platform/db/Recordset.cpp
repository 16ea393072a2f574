/*
 * Builds a SELECT from a table name or a ready statement, runs it and tracks the position as a
 * rowset number; outside bulk mode one row counts as one rowset. Open ends in Move, and a fetch
 * finishes either in ReachedRowset, which loads the bound fields and remembers what they held, or
 * in SetAfterEnd. AddNew or Edit has to come before Update, which picks the fields to write by
 * comparing them with the stored and the fetched values. Row identity rests on m_rowKey, taken
 * when the row was read, and m_nDelivered has to follow the running statement for moves to land
 * correctly.
 */
#include "framework/platform/db/Recordset.h"

#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbRowWriter.h"
#include "framework/platform/odbc/OdbcEscapes.h"

#include <QStringList>
#include <algorithm>
#include <type_traits>
#include <variant>

namespace {

// HY000 is ODBC's general error state, so a caller can tell these failures from a refused update,
// which carries kUpdateConflictState.
[[noreturn]] void Fail(const QString& text)
{
    throw CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0, text);
}

bool IsSelectStatement(const QString& sql)
{
    // Leading blanks and letter case do not matter: "  select id" becomes "SELECT " here. Text
    // with another start is taken by Open as a table name.
    const QString start = sql.trimmed().left(7).toUpper();
    return start.startsWith(QLatin1String("SELECT")) || start.startsWith(QLatin1String("{CALL"));
}

} // namespace

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CRecordset::~CRecordset()
{
    // Only the statement has to be handed back by hand; the other members free themselves, and a
    // virtual call from a destructor would not reach a derived Close.
    ReleaseStatement();
}

bool CRecordset::IsOpen() const
{
    // A statement whose connection has closed is still held but no longer attached, so the
    // recordset counts as closed from then on.
    return m_pStatement && m_pStatement->IsAttached();
}

bool CRecordset::Open(OpenType, const QString& sql, unsigned options)
{
    // Has to run before m_strSQL changes: ReleaseStatement gives the old statement back to the
    // connection under the old text.
    Close();
    if (!m_pDatabase)
        throw CDBException(SqlReturn::Error, QStringLiteral("08003"), 0, QStringLiteral("Databáze není otevřena."));
    m_dwOptions = options;
    // A rowset size of 1 lets the same index arithmetic serve both modes. In bulk mode m_fields
    // stays empty, so no row can be written back from it.
    if (!IsBulk()) {
        m_nRowsetSize = 1;
        CFieldExchange fx(CFieldExchange::BindFieldToColumn, this);
        DoFieldExchange(&fx);
        m_fields = std::move(fx.m_fields);
    }

    QString statement = sql.isEmpty() ? GetDefaultSQL() : sql;
    // A ready SELECT leaves the table name empty, which makes CanUpdate false: only the table form
    // can be written back.
    if (IsSelectStatement(statement)) {
        m_strTableName.clear();
    } else {
        m_strTableName = statement;
        QStringList columns;
        // Fields ID and NAME over table T give "SELECT ID,NAME FROM T". The order matters, since
        // ReachedRowset loads field i from column i; a ready SELECT has to list the bound columns
        // first and in the same order.
        for (const auto& field : m_fields)
            columns << field->Name();
        statement = QStringLiteral("SELECT ") +
                    (columns.isEmpty() ? QStringLiteral("*") : columns.join(QLatin1Char(','))) +
                    QStringLiteral(" FROM ") + statement;
    }
    // The clauses are appended to a ready SELECT too, so with a filter or sort set its text has to
    // end where such a clause may follow.
    if (!m_strFilter.isEmpty())
        statement += QStringLiteral(" WHERE ") + m_strFilter;
    if (!m_strSort.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + OrderByNullsLow(m_strSort, m_pDatabase->Kind());
    m_strSQL = statement;

    try {
        // The static option wins over reading in parts.
        const DbCursor cursor = IsStatic()       ? DbCursor::Static
                                : m_bReadInParts ? DbCursor::Streamed
                                                 : DbCursor::ForwardOnly;
        if (m_pDatabase->KeepsStatements() && cursor != DbCursor::Streamed) {
            // Set even when the connection has no statement to give: it makes Execute prepare the
            // new one and ReleaseStatement hand it over at the end. One that was taken is prepared
            // already, so Execute only binds and runs it.
            m_keptCursor = cursor;
            m_pStatement = m_pDatabase->TakeKeptStatement(m_strSQL, cursor);
            m_bPrepared = m_pStatement != nullptr;
        }
        if (!m_pStatement)
            m_pStatement = std::make_unique<COdbcStatement>(*m_pDatabase, cursor);
        Execute();
        // The infos stand in column order, so entry i also describes bound field i; ComparedFields
        // relies on that to find a field's type.
        for (int i = 0; i < m_pStatement->ColumnCount(); ++i) {
            const COdbcColumn& column = m_pStatement->Column(i);
            m_rgODBCFieldInfos.push_back(
                CODBCFieldInfo{column.name, column.sqlType, column.size, column.decimals,
                               column.nullable ? short(SqlNullability::Nullable) : short(SqlNullability::NoNulls)});
        }
        // Execute found no bindings yet, as Close had cleared them, so the first binding is made
        // here, ahead of the first fetch. Later runs bind again inside Execute.
        if (IsBulk()) {
            CFieldExchange fx(CFieldExchange::AllocMultiRowBuffer, this);
            DoBulkFieldExchange(&fx);
            m_rowsetBindings = std::move(fx.m_rowsetColumns);
            if (m_rowsetBindings.empty()) {
                for (const CODBCFieldInfo& info : m_rgODBCFieldInfos) {
                    const bool timestamp = info.m_nSQLType == SqlType::Date || info.m_nSQLType == SqlType::Time ||
                                           info.m_nSQLType == SqlType::Timestamp;
                    m_rowsetBindings.push_back(COdbcRowsetBinding{timestamp, 256});
                }
            }
            m_pStatement->BindRowset(int(m_nRowsetSize), m_rowsetBindings);
        }
        // Close left m_bEOF set, and Move ignores Next while it is; clearing it lets the move go
        // from -1 to rowset 0. An empty result comes out of this with both flags set.
        m_bBOF = true;
        m_bEOF = false;
        Move(1, FetchOrientation::Next);
    } catch (...) {
        // Drops the half-opened statement and the bindings, so that IsOpen is false when the
        // caller sees the exception.
        Close();
        throw;
    }
    return true;
}

void CRecordset::ReleaseStatement()
{
    // A statement whose connection has closed (the database may be gone with it) is only freed.
    if (m_pStatement && m_pStatement->IsAttached() && m_bPrepared && m_keptCursor)
        m_pDatabase->KeepStatement(m_strSQL, *m_keptCursor, std::move(m_pStatement));
    m_pStatement.reset();
    m_bPrepared = false;
    m_keptCursor.reset();
}

void CRecordset::Close()
{
    ReleaseStatement();
    m_fields.clear();
    m_rowsetBindings.clear();
    m_rgODBCFieldInfos.clear();
    m_nEditMode = noMode;
    m_nRowsFetched = 0;
    m_nCurrent = -1;
    m_nDelivered = 0;
    m_nLastRowset.reset();
    // With both flags set there is no current row, and a Next move does nothing.
    m_bBOF = m_bEOF = true;
    m_bDeleted = false;
    m_rowKey = SqlNull{};
}

// Serves the first run and each rerun for a backward move. Without parameters or a kept cursor the
// text is run directly; otherwise it is prepared once and the parameters are bound afresh, so
// values set since the last run take effect.
void CRecordset::Execute()
{
    // A statement that its connection may keep is prepared once, and run again as it stands.
    if (!m_bPrepared && m_parameters.empty() && !m_keptCursor) {
        m_pStatement->ExecDirect(m_strSQL);
    } else {
        if (!m_bPrepared) {
            m_pStatement->Prepare(m_strSQL);
            m_bPrepared = true;
        }
        // ODBC numbers parameter markers from 1, the vector from 0.
        for (size_t i = 0; i < m_parameters.size(); ++i)
            m_pStatement->BindParameter(int(i) + 1, m_parameters[i]);
        m_pStatement->Execute();
    }
    if (IsBulk() && !m_rowsetBindings.empty())
        m_pStatement->BindRowset(int(m_nRowsetSize), m_rowsetBindings);
    // The cursor is back before the first rowset; a stale count would make FetchRowsetAt stop at
    // the wrong one.
    m_nDelivered = 0;
}

// Returns the rows obtained by one step forward; in both modes 0 means the end of the result.
long CRecordset::FetchStep()
{
    if (IsBulk())
        return m_pStatement->FetchRowset();
    return m_pStatement->Fetch() ? 1 : 0;
}

// Expects m_nLastRowset to be known. With a last rowset of 4 the position becomes 5 and only
// m_bEOF is set; with -1, an empty result, it becomes 0 and both flags are set.
void CRecordset::SetAfterEnd()
{
    m_bEOF = true;
    m_bBOF = m_nLastRowset.value_or(0) < 0;
    m_nCurrent = m_nLastRowset.value_or(-1) + 1;
    m_nRowsFetched = 0;
    m_bDeleted = false;
}

void CRecordset::ReachedRowset(long index, long rows)
{
    m_nCurrent = index;
    m_nRowsFetched = rows;
    m_bBOF = m_bEOF = m_bDeleted = false;
    if (IsBulk())
        return;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->Load(*m_pStatement, int(i));
        m_fields[i]->m_bDirty = false;
        // Keeps the value in the form an UPDATE would send, so that later comparisons, in memory
        // and in SQL, set like against like.
        m_fields[i]->m_fetched = m_fields[i]->WriteValue(false);
    }
    const CRecordsetField* key = KeyField();
    // A copy, so that editing the key member does not change which row UPDATE and DELETE name. It
    // stays NULL when no key column is bound, and CurrentRowKey then refuses the write.
    m_rowKey = key ? key->WriteValue(false) : SqlValue(SqlNull{});
}

// Reads forward to the rowset wanted, running the statement again when it has passed it.
void CRecordset::FetchRowsetAt(long index)
{
    // Once the end is known, a move past it costs no fetch.
    if (m_nLastRowset && index > *m_nLastRowset) {
        SetAfterEnd();
        return;
    }
    // A static cursor takes the plain step forward when the wanted rowset is simply the next one,
    // and jumps otherwise.
    if (IsStatic() && index != m_nDelivered) {
        FetchStaticRowsetAt(index);
        return;
    }
    // The next fetch yields rowset m_nDelivered. After rowsets 0 to 4 the count is 5: rowset 5 is
    // one step away, while 4, the current one, already needs a new run that reads 0 to 4 again.
    if (m_nDelivered > index)
        Execute();
    for (;;) {
        const long rows = FetchStep();
        if (rows == 0) {
            // Reached when the last rowset was full: 20 rows in rowsets of 10 give two full ones,
            // then 0 rows, so the last is 2 - 1 = 1.
            m_nLastRowset = m_nDelivered - 1;
            SetAfterEnd();
            return;
        }
        const long delivered = m_nDelivered++;
        // A short rowset reveals the end without another fetch: 25 rows in tens deliver 5 rows in
        // rowset 2. Row-by-row reading cannot get here, as both numbers are 1.
        if (rows < m_nRowsetSize)
            m_nLastRowset = delivered;
        if (delivered == index) {
            ReachedRowset(index, rows);
            return;
        }
        // The end turned up before the wanted rowset, so reading on would bring nothing.
        if (m_nLastRowset && delivered >= *m_nLastRowset) {
            SetAfterEnd();
            return;
        }
    }
}

void CRecordset::FetchStaticRowsetAt(long index)
{
    // Absolute positions count rows from 1: rowset 3 of size 10 starts at row 31. The product is
    // formed in 64 bits because long has only 32 on Windows.
    const qint64 firstRow = qint64(index) * m_nRowsetSize + 1;
    const long rows = IsBulk() ? m_pStatement->FetchRowset(FetchOrientation::Absolute, firstRow)
                               : (m_pStatement->FetchScroll(FetchOrientation::Absolute, firstRow) ? 1 : 0);
    // Records where the cursor now stands, so that a following Next can use the plain step again.
    m_nDelivered = index + 1;
    if (rows == 0) {
        // Only a move one past the last rowset reaches here: a jump goes to rows read before.
        if (!m_nLastRowset)
            m_nLastRowset = index - 1;
        SetAfterEnd();
        return;
    }
    if (rows < m_nRowsetSize)
        m_nLastRowset = index;
    ReachedRowset(index, rows);
}

// Expects an index from 0 up; Move deals with targets before the start itself. An index past the
// end leaves the recordset after the last row, without an error.
void CRecordset::MoveToRowset(long index)
{
    if (!IsOpen())
        Fail(QStringLiteral("Recordset není otevřen."));
    // The members are about to be overwritten, so a pending edit is given up and its stored values
    // put back first.
    if (m_nEditMode != noMode)
        CancelUpdate();
    FetchRowsetAt(index);
}

void CRecordset::MoveToLast()
{
    // While the end is unknown, reading continues from where the cursor stands. A short rowset is
    // loaded on the spot. After a full one the end shows only one fetch later, when the cursor has
    // passed it, so FetchRowsetAt has to go back for it.
    if (!m_nLastRowset) {
        // Read on to the end; a short rowset is the last one and needs no second pass.
        for (;;) {
            const long rows = FetchStep();
            if (rows == 0) {
                m_nLastRowset = m_nDelivered - 1;
                break;
            }
            const long delivered = m_nDelivered++;
            if (rows < m_nRowsetSize) {
                m_nLastRowset = delivered;
                ReachedRowset(delivered, rows);
                return;
            }
        }
    }
    if (*m_nLastRowset < 0)
        SetAfterEnd();
    else
        FetchRowsetAt(*m_nLastRowset);
}

void CRecordset::Move(long nRows, FetchOrientation wFetchType)
{
    if (!IsOpen())
        Fail(QStringLiteral("Recordset není otevřen."));
    if (m_nEditMode != noMode)
        CancelUpdate();
    switch (wFetchType) {
    case FetchOrientation::Next:
        // Past the end Next changes nothing; before the start m_nCurrent is -1, so it leads to
        // rowset 0.
        if (!m_bEOF)
            FetchRowsetAt(m_nCurrent + 1);
        return;
    case FetchOrientation::First:
        FetchRowsetAt(0);
        return;
    case FetchOrientation::Last:
        MoveToLast();
        return;
    case FetchOrientation::Prior:
        nRows = -1;
        break;
    case FetchOrientation::Relative:
        break;
    default:
        Fail(QStringLiteral("Nepodporovaný druh posunu v recordsetu: %1").arg(int(wFetchType)));
    }
    // Standing after the end, the step onto the last rowset counts as one. A move of -1 stops
    // there; a move of -3 has -2 left and goes two further back.
    if (m_bEOF && !m_bBOF) {
        if (nRows == 0)
            return;
        MoveToLast();
        if (++nRows == 0)
            return;
    }
    const long target = m_nCurrent + nRows;
    // From rowset 2 a move of -5 gives -3 and stops before the start, with no fetch. m_nDelivered
    // keeps its value, so the next forward move knows that the statement has to run again.
    if (target < 0) {
        m_nCurrent = -1;
        m_nRowsFetched = 0;
        m_bBOF = true;
        m_bEOF = m_nLastRowset.value_or(0) < 0;
        m_bDeleted = false;
        return;
    }
    FetchRowsetAt(target);
}

unsigned short CRecordset::GetRowStatus(long row) const
{
    // The last rowset may hold fewer rows than the rowset size. The Rowset readers below go
    // through this check, so a row beyond those fetched reads as null or empty text.
    return row >= 0 && row < m_nRowsFetched ? SqlRowStatus::Success : SqlRowStatus::NoRow;
}

bool CRecordset::RowsetIsNull(long row, int column) const
{
    return GetRowStatus(row) != SqlRowStatus::Success || m_pStatement->RowsetIsNull(int(row), column);
}

QString CRecordset::RowsetText(long row, int column) const
{
    return GetRowStatus(row) == SqlRowStatus::Success ? m_pStatement->RowsetText(int(row), column) : QString();
}

std::optional<qint64> CRecordset::RowsetLong(long row, int column) const
{
    return GetRowStatus(row) == SqlRowStatus::Success ? m_pStatement->RowsetLong(int(row), column) : std::nullopt;
}

std::optional<SqlTimestamp> CRecordset::RowsetTimestamp(long row, int column) const
{
    return GetRowStatus(row) == SqlRowStatus::Success ? m_pStatement->RowsetTimestamp(int(row), column) : std::nullopt;
}

void CRecordset::GetFieldValue(short index, CDBVariant& value)
{
    if (!HasCurrentRow() || IsBulk())
        Fail(QStringLiteral("Recordset nestojí na záznamu."));
    // A bound column has been read into its member already; the driver delivers it only once.
    if (index < GetBoundFieldCount())
        Fail(QStringLiteral("Sloupec %1 je vázán na člen recordsetu.").arg(index));
    // A NULL column yields an empty optional in the cases below, and the caller then gets this
    // default value.
    value = CDBVariant();
    const int column = index;
    switch (m_rgODBCFieldInfos.at(size_t(index)).m_nSQLType) {
    case SqlType::Bit:
    case SqlType::TinyInt:
    case SqlType::SmallInt:
    case SqlType::Integer:
        if (const std::optional<qint64> v = m_pStatement->GetLong(column)) {
            const short type = m_rgODBCFieldInfos[size_t(index)].m_nSQLType;
            value.m_dwType = type == SqlType::Bit        ? CDBVariant::DBVT_BOOL
                             : type == SqlType::TinyInt  ? CDBVariant::DBVT_UCHAR
                             : type == SqlType::SmallInt ? CDBVariant::DBVT_SHORT
                                                         : CDBVariant::DBVT_LONG;
            // The value goes into the narrower members as well, cut to their size: 300 in an
            // integer column gives 300 in m_lVal but 44 in m_chVal. m_dwType tells which one to
            // read.
            value.m_boolVal = *v != 0;
            value.m_chVal = static_cast<unsigned char>(*v);
            value.m_iVal = static_cast<short>(*v);
            value.m_lVal = long(*v);
        }
        return;
    case SqlType::Real:
    case SqlType::Float:
    case SqlType::Double:
        if (const std::optional<double> v = m_pStatement->GetDouble(column)) {
            const bool single = m_rgODBCFieldInfos[size_t(index)].m_nSQLType == SqlType::Real;
            value.m_dwType = single ? CDBVariant::DBVT_SINGLE : CDBVariant::DBVT_DOUBLE;
            value.m_fltVal = float(*v);
            value.m_dblVal = *v;
        }
        return;
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
        if (const std::optional<SqlTimestamp> v = m_pStatement->GetTimestamp(column)) {
            value.m_dwType = CDBVariant::DBVT_DATE;
            value.m_date = *v;
        }
        return;
    case SqlType::Binary:
    case SqlType::VarBinary:
    case SqlType::LongVarBinary:
        if (std::optional<QByteArray> v = m_pStatement->GetBinary(column)) {
            value.m_dwType = CDBVariant::DBVT_BINARY;
            value.m_binary = std::move(*v);
        }
        return;
    // Types without a case of their own, SqlType::BigInt among them, are delivered as text.
    default:
        if (std::optional<QString> v = m_pStatement->GetText(column)) {
            value.m_dwType = CDBVariant::DBVT_ASTRING;
            value.m_strVal = std::move(*v);
        }
        return;
    }
}

bool CRecordset::CanUpdate() const
{
    // The table name is empty after a ready SELECT, and in bulk mode no members are bound to write
    // from.
    return IsOpen() && !IsBulk() && (m_dwOptions & readOnly) == 0 && !m_strTableName.isEmpty() &&
           m_pDatabase->CanUpdate();
}

void CRecordset::RequireUpdatableRow(bool needRow) const
{
    if (!CanUpdate())
        Fail(QStringLiteral("Recordset nelze aktualizovat."));
    if (needRow && !HasCurrentRow())
        Fail(QStringLiteral("Recordset nestojí na záznamu."));
}

void CRecordset::StoreFields()
{
    for (const auto& field : m_fields)
        field->Store();
}

void CRecordset::LoadStoredFields()
{
    for (const auto& field : m_fields)
        field->Restore();
}

void CRecordset::AddNew()
{
    RequireUpdatableRow(false);
    // The copy has to be taken before the members are cleared, since CancelUpdate brings the
    // current row's values back from it.
    StoreFields();
    for (const auto& field : m_fields) {
        field->SetNullValue();
        field->m_bNull = true;
        field->m_bDirty = false;
    }
    m_nEditMode = addnew;
}

void CRecordset::Edit()
{
    RequireUpdatableRow(true);
    // The stored copy is both what a cancel restores and what DiffersFromStored compares with, so
    // a member assigned directly is noticed without SetFieldDirty.
    StoreFields();
    for (const auto& field : m_fields)
        field->m_bDirty = false;
    m_nEditMode = edit;
}

void CRecordset::CancelUpdate()
{
    // Outside an edit the stored copy may belong to an earlier row, and restoring it would
    // overwrite the members.
    if (m_nEditMode == noMode)
        return;
    for (const auto& field : m_fields) {
        field->Restore();
        field->m_bDirty = false;
    }
    m_nEditMode = noMode;
}

CRecordset::SEditState CRecordset::TakeEditState() const
{
    SEditState state;
    state.editMode = m_nEditMode;
    // The key belongs to the state because Update replaces it when the key column itself was
    // written.
    state.rowKey = m_rowKey;
    state.fields.reserve(m_fields.size());
    for (const auto& field : m_fields)
        state.fields.push_back(
            {field->Member(), field->TakeValues(), field->m_bNull, field->m_bDirty, field->m_fetched});
    return state;
}

void CRecordset::PutEditState(const SEditState& state)
{
    // The state is applied by position, so it has to fit in number, order and member address;
    // otherwise nothing is changed at all.
    if (state.fields.size() != m_fields.size() ||
        !std::ranges::equal(state.fields, m_fields, {}, &SEditState::SField::member,
                            [](const auto& field) { return field->Member(); }))
        return;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        CRecordsetField& field = *m_fields[i];
        const SEditState::SField& taken = state.fields[i];
        field.PutValues(taken.values);
        field.m_bNull = taken.null;
        field.m_bDirty = taken.dirty;
        field.m_fetched = taken.fetched;
    }
    m_nEditMode = state.editMode;
    m_rowKey = state.rowKey;
}

// Gives null both when the derived class names no key column and when that column is not among the
// bound fields.
CRecordsetField* CRecordset::KeyField() const
{
    const QString key = GetRowKeyColumn();
    if (key.isEmpty())
        return nullptr;
    for (const auto& field : m_fields) {
        if (field->Name().compare(key, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

const CRecordsetField& CRecordset::CurrentRowKey() const
{
    const CRecordsetField* key = KeyField();
    if (!key || std::holds_alternative<SqlNull>(m_rowKey))
        Fail(QStringLiteral("Záznam tabulky %1 nelze určit, recordset neváže klíčový sloupec.").arg(m_strTableName));
    return *key;
}

namespace {

// NULL is the same NULL whatever type it is bound as.
bool HoldsSameValue(const SqlValue& a, const SqlValue& b)
{
    // Values of different alternatives are unequal without conversion: the number 5 is not the
    // text "5".
    if (a.index() != b.index())
        return false;
    return std::visit(
        [&b](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, SqlNull>)
                return true;
            else
                return value == std::get<T>(b);
        },
        a);
}

// The parameters of the compare conditions, two for each compared field.
std::vector<SqlValue> ComparedValues(const std::vector<CRecordsetField*>& checked)
{
    std::vector<SqlValue> values;
    for (const CRecordsetField* field : checked) {
        // The value as read comes first, then the new one, matching the two markers of each
        // condition. The dereference relies on ComparedFields, which lets only fields with a
        // fetched value in.
        values.push_back(*field->m_fetched);
        values.push_back(field->WriteValue(false));
    }
    return values;
}

} // namespace

bool CRecordset::IsWrittenOnEdit(const CRecordsetField& field) const
{
    // A control that exchanged the value as it was read marks the field without changing it: the
    // save writes nothing of it, so another user's change of that field is kept.
    return field.DiffersFromStored() ||
           (field.m_bDirty && (!field.m_fetched || !HoldsSameValue(*field.m_fetched, field.WriteValue(false))));
}

std::vector<CRecordsetField*> CRecordset::WrittenFields(bool adding) const
{
    std::vector<CRecordsetField*> written;
    for (const auto& field : m_fields) {
        // An INSERT leaves out fields in their null form, so the table's own defaults apply to
        // those columns.
        if (adding ? !field->IsNullForWrite(true) : IsWrittenOnEdit(*field))
            written.push_back(field.get());
    }
    return written;
}

QStringList CRecordset::ComparedFields(const std::vector<CRecordsetField*>& written,
                                       std::vector<CRecordsetField*>& checked) const
{
    // Compare-and-set: a changed column is written only where it still holds what this row read.
    QStringList conditions;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        CRecordsetField* field = m_fields[i].get();
        // Left out are fields without a value as read, fields this save does not write and columns
        // the derived class does not have checked.
        if (!field->m_fetched || std::find(written.begin(), written.end(), field) == written.end() ||
            !IsCheckedOnUpdate(field->Name()))
            continue;
        const short type = i < m_rgODBCFieldInfos.size() ? m_rgODBCFieldInfos[i].m_nSQLType : short(SqlType::Unknown);
        // A row that holds already what this save writes loses nothing by it (a step of the same
        // command may have written it another way).
        const QString condition = UnchangedCondition(field->Name(), type);
        if (!condition.isEmpty()) {
            checked.push_back(field);
            // An integer QTY in SQLite becomes "(QTY IS ? OR QTY IS ?)"; read as 5 and changed to
            // 7, it passes while the row holds 5 or 7. Each condition keeps the index of its field
            // in checked, which FailUnchanged uses.
            conditions << QStringLiteral("(%1 OR %1)").arg(condition);
        }
    }
    return conditions;
}

qint64 CRecordset::CountCurrentRow(const QString& condition, const std::vector<SqlValue>& values)
{
    // A statement of its own leaves the recordset's cursor and position untouched. The key takes
    // marker 1, so the condition's values start at 2; the condition has to bring its own leading "
    // AND ".
    COdbcStatement statement(*m_pDatabase);
    statement.Prepare(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(m_strTableName, CurrentRowKey().Name()) + condition);
    statement.BindParameter(1, m_rowKey);
    for (size_t i = 0; i < values.size(); ++i)
        statement.BindParameter(int(i) + 2, values[i]);
    statement.Execute();
    const qint64 rows = statement.Fetch() ? statement.GetLong(0).value_or(0) : 0;
    statement.CloseCursor();
    return rows;
}

void CRecordset::RequireUnchanged()
{
    // A row without a key is written by no UPDATE: nothing to compare.
    if (m_nEditMode != edit || !KeyField() || std::holds_alternative<SqlNull>(m_rowKey))
        return;
    std::vector<CRecordsetField*> checked;
    const QStringList conditions = ComparedFields(WrittenFields(false), checked);
    const QString condition =
        conditions.isEmpty() ? QString() : QStringLiteral(" AND ") + conditions.join(QStringLiteral(" AND "));
    // Without conditions the count only shows whether the row still exists. A change that arrives
    // after this check is still caught, because Update sends the same conditions with its UPDATE.
    if (CountCurrentRow(condition, ComparedValues(checked)) == 0)
        FailUnchanged(checked, conditions);
}

void CRecordset::CompareWithRowAsItIsNow()
{
    if (m_nEditMode != edit)
        return;
    std::vector<CRecordsetField*> changed;
    QStringList names;
    for (const auto& field : m_fields) {
        if (IsWrittenOnEdit(*field)) {
            changed.push_back(field.get());
            names << field->Name();
        }
    }
    if (changed.empty())
        return;
    COdbcStatement statement(*m_pDatabase);
    statement.Prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(names.join(QStringLiteral(", ")), m_strTableName, CurrentRowKey().Name()));
    statement.BindParameter(1, m_rowKey);
    statement.Execute();
    // When the row is gone the fields keep their old fetched values, and the next Update fails as
    // the one before did.
    const bool found = statement.Fetch();
    for (size_t i = 0; found && i < changed.size(); ++i) {
        // The typed value waits in the stored copy while the field reads the row.
        CRecordsetField* field = changed[i];
        field->Store();
        field->Load(statement, int(i));
        // The new base for comparing: read as 5, typed as 7 and meanwhile changed to 6, the field
        // now passes while the row holds 6 or 7.
        field->m_fetched = field->WriteValue(false);
        field->Restore();
        // After Store the typed value equals the stored copy, so DiffersFromStored no longer shows
        // the change; the flag makes IsWrittenOnEdit compare with the fetched value instead.
        field->m_bDirty = true;
    }
    statement.CloseCursor();
}

bool CRecordset::Update()
{
    if (m_nEditMode == noMode)
        Fail(QStringLiteral("Recordset není ve stavu úprav."));
    const bool adding = m_nEditMode == addnew;
    const std::vector<CRecordsetField*> written = WrittenFields(adding);
    // Nothing is sent and the edit mode stays on; a cancel, a move or a later Update ends it.
    if (written.empty())
        return false;

    // One prepared statement per table and column set, kept by the connection: a recordset class
    // that saves many rows parses its INSERT or UPDATE once.
    QStringList names;
    for (const CRecordsetField* field : written)
        names << field->Name();
    const CRecordsetField* key = adding ? nullptr : &CurrentRowKey();
    std::vector<CRecordsetField*> checked;
    const QStringList conditions = adding ? QStringList() : ComparedFields(written, checked);
    CDbRowWriter writer(*m_pDatabase, m_strTableName, names,
                        adding ? CDbRowWriter::Mode::Insert : CDbRowWriter::Mode::Update, key ? key->Name() : QString(),
                        CDbRowWriter::kBatchRows, conditions);
    // The values have to follow the order of the markers: written columns, then the key, then the
    // compared pairs. With NAME and QTY written and QTY checked that is name, quantity, key,
    // quantity as read, quantity new.
    for (const CRecordsetField* field : written)
        writer.Add(field->WriteValue(adding));
    if (!adding)
        writer.Add(m_rowKey);
    for (const SqlValue& value : ComparedValues(checked))
        writer.Add(value);
    writer.EndRow();
    const qint64 changed = writer.Flush();
    if (!adding) {
        // FailUnchanged throws, so the edit mode, the flags and the typed values stay as they were
        // and the save can be tried again.
        if (changed == 0)
            FailUnchanged(checked, conditions);
        // The key column may have been among those written; the row is found by its new value from
        // now on.
        m_rowKey = key->WriteValue(false);
    }
    // Written values become the ones later edits compare with, without reading the row again.
    // After an INSERT the columns left out lose their fetched value, because what the database put
    // there is not known here.
    for (const auto& field : m_fields) {
        const bool wrote = std::find(written.begin(), written.end(), field.get()) != written.end();
        if (wrote)
            field->m_fetched = field->WriteValue(adding);
        else if (adding)
            field->m_fetched.reset();
        field->m_bNull = field->IsNullForWrite(adding);
        field->m_bDirty = false;
    }
    m_nEditMode = noMode;
    return true;
}

QString CRecordset::UnchangedCondition(const QString& column, short sqlType) const
{
    const bool sqlite = m_pDatabase->Kind() == DbmsKind::Sqlite;
    switch (sqlType) {
    case SqlType::Char:
    case SqlType::VarChar:
    case SqlType::LongVarChar:
    case SqlType::WChar:
    case SqlType::WVarChar:
    case SqlType::WLongVarChar:
        // The member reads NULL as the empty text and writes the empty text as NULL.
        return QStringLiteral("COALESCE(%1, '') = COALESCE(?, '')").arg(column);
    case SqlType::TinyInt:
    case SqlType::SmallInt:
    case SqlType::Integer:
    case SqlType::BigInt:
    case SqlType::Bit:
        // With a plain "=" a NULL compared with NULL would not be true, and a row that still holds
        // the NULL it was read with would be refused.
        return column + (sqlite ? QStringLiteral(" IS ?") : QStringLiteral(" IS NOT DISTINCT FROM ?"));
    case SqlType::Date:
    case SqlType::Time:
    case SqlType::Timestamp:
    case SqlType::TypeDate:
    case SqlType::TypeTime:
    case SqlType::TypeTimestamp:
        // The embedded file keeps a date as the text it was given, with or without its time.
        return sqlite ? QStringLiteral("datetime(%1) IS datetime(?)").arg(column)
                      : column + QStringLiteral(" IS NOT DISTINCT FROM ?");
    default:
        // A decimal or floating value is read rounded, and the embedded file may keep a long
        // binary's bytes as text: what the row holds cannot be compared with what was read.
        return QString();
    }
}

void CRecordset::FailUnchanged(const std::vector<CRecordsetField*>& checked, const QStringList& conditions)
{
    // With no compared column the key is all that can have failed to match; otherwise a count by
    // the key alone tells a missing row from a changed one.
    if (checked.empty() || CountCurrentRow(QString(), {}) == 0)
        Fail(QStringLiteral("Upravovaný záznam tabulky %1 už v databázi není.").arg(m_strTableName));
    QStringList changed;
    // Each condition is tested alone, so the message names just the columns that no longer match.
    for (size_t i = 0; i < checked.size(); ++i) {
        if (CountCurrentRow(QStringLiteral(" AND ") + conditions[qsizetype(i)],
                            {*checked[i]->m_fetched, checked[i]->WriteValue(false)}) == 0)
            changed << checked[i]->Name();
    }
    throw CDBException(SqlReturn::Error, kUpdateConflictState, 0,
                       UpdateConflictText(changed, CurrentRowKey().Name(), m_rowKey));
}

// The default text uses neither the key column nor its value; they are passed for overrides that
// want to name the row.
QString CRecordset::UpdateConflictText(const QStringList& columns, const QString&, const SqlValue&)
{
    return QStringLiteral("Záznam tabulky %1 mezitím změnil jiný uživatel (%2), změny nebyly uloženy !")
        .arg(m_strTableName, columns.join(QStringLiteral(", ")));
}

void CRecordset::Delete()
{
    RequireUpdatableRow(true);
    if (m_nEditMode != noMode)
        CancelUpdate();
    // With the key as a parameter the text is the same for each row of the table, so one prepared
    // statement can serve them all. It is held by reference and stays with the database object.
    COdbcStatement& statement = m_pDatabase->PreparedStatement(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_strTableName, CurrentRowKey().Name()));
    int failedRow = -1;
    if (statement.ExecuteBatch({m_rowKey}, 1, failedRow) == 0)
        Fail(QStringLiteral("Mazaný záznam tabulky %1 už v databázi není.").arg(m_strTableName));
    // The position does not move, but HasCurrentRow is false until the next move, so a second
    // Delete or an Edit of this row is refused.
    m_bDeleted = true;
}

namespace {

// The field of the member, or every field for none: asked many times for every row a save writes,
// so that no list of the fields is made.
bool IsFieldOf(const CRecordsetField& field, const void* member)
{
    return member == nullptr || field.Member() == member;
}

} // namespace

void CRecordset::SetFieldNull(void* member, bool null)
{
    for (const auto& field : m_fields) {
        if (!IsFieldOf(*field, member))
            continue;
        // Clearing the null state keeps the member's value; the field is marked dirty either way.
        if (null)
            field->SetNullValue();
        field->m_bNull = null;
        field->m_bDirty = true;
    }
}

void CRecordset::SetFieldDirty(void* member, bool dirty)
{
    for (const auto& field : m_fields) {
        if (IsFieldOf(*field, member))
            field->m_bDirty = dirty;
    }
}

bool CRecordset::IsFieldDirty(void* member) const
{
    // Wider than IsFieldChanged: a flagged field counts even when its value equals what was read.
    // The edit mode decides whether the stored copy or the null form is compared.
    for (const auto& field : m_fields) {
        if (IsFieldOf(*field, member) && (field->m_bDirty || (m_nEditMode == edit && field->DiffersFromStored()) ||
                                          (m_nEditMode == addnew && !field->IsNullForWrite(true))))
            return true;
    }
    return false;
}

bool CRecordset::IsFieldChanged(void* member) const
{
    return m_nEditMode == edit && std::ranges::any_of(m_fields, [this, member](const auto& field) {
               return IsFieldOf(*field, member) && IsWrittenOnEdit(*field);
           });
}

// For a null member the answer is true only if all fields are null; a member that no field binds
// gives true as well.
bool CRecordset::IsFieldNull(void* member) const
{
    for (const auto& field : m_fields) {
        if (IsFieldOf(*field, member) && !field->IsNullForWrite(m_nEditMode == addnew))
            return false;
    }
    return true;
}
