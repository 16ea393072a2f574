/*
 * Runs SQL on an SQLite connection and gives its result out row by row or in rowsets. Text goes
 * through PrepareFirst into m_stmt; Run then binds the stored parameters, describes the columns
 * and lets Restart take the first step, whose row waits until Next delivers it. Fetch, FetchScroll
 * and FillRowset all advance through Next, so m_nDelivered is the row number that scrolling
 * compares with. The current row lies in m_stmt, in the cells of m_held or in the reader's
 * statement, and m_bHolding together with Cursor() decides which. CloseCursor forgets the columns
 * and the rowset, so BindRowset has to follow an execution, not precede it.
 */
#include "framework/platform/embedded/SqliteStatement.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/db/RowsetScroll.h"
#include "framework/platform/embedded/SqliteCatalog.h"
#include "framework/platform/embedded/SqliteColumnType.h"
#include "framework/platform/embedded/SqliteConnection.h"
#include "framework/platform/embedded/SqliteRealText.h"
#include "framework/platform/odbc/OdbcEscapes.h"
#include "framework/platform/values/DecimalInteger.h"

#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <sqlite3.h>

namespace {

[[noreturn]] void Fail(const char* sqlState, const QString& text)
{
    throw CDBException(SqlReturn::Error, QString::fromLatin1(sqlState), 0, text);
}

// A binary value as text, as the SQLite ODBC driver gives it: X'hexadecimal digits'.
QByteArray BinaryText(std::string_view blob)
{
    // The bytes 01 AB become X'01AB'. fromRawData does not copy, which is enough here as toHex
    // builds a new array before the view can go.
    return "X'" + QByteArray::fromRawData(blob.data(), qsizetype(blob.size())).toHex().toUpper() + '\'';
}

// True when what is left of a statement text holds no further statement.
bool HoldsNoStatement(const QByteArray& rest)
{
    qsizetype pos = 0;
    while (pos < rest.size()) {
        const char c = rest.at(pos);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';') {
            ++pos;
        } else if (rest.mid(pos, 2) == "--") {
            // A line comment without a newline, or a block comment without its end, takes up the
            // whole rest of the text.
            const qsizetype end = rest.indexOf('\n', pos);
            pos = end < 0 ? rest.size() : end + 1;
        } else if (rest.mid(pos, 2) == "/*") {
            const qsizetype end = rest.indexOf("*/", pos + 2);
            pos = end < 0 ? rest.size() : end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// The bytes of a released result's rows that are held in memory; a result that goes on beyond
// them is read on a connection of its own.
constexpr size_t kMostHeldBytes = size_t(1) << 20;

} // namespace

CSqliteStatement::CSqliteStatement(CSqliteConnection& connection, bool scrollable)
    : m_connection(connection), m_bScrollable(scrollable)
{
    m_connection.Attach(this);
}

// The reader goes before m_stmt, and sqlite3_finalize does nothing on null, so a statement that
// was never prepared needs no check.
CSqliteStatement::~CSqliteStatement()
{
    m_connection.Detach(this);
    DropReader();
    sqlite3_finalize(m_stmt);
}

// Has to come before each PrepareFirst, which overwrites m_stmt without releasing it. The
// parameter values stay in m_parameters.
void CSqliteStatement::Finalize()
{
    CloseCursor();
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

// Leaves m_stmt null when the text holds just blanks or comments; callers test for that before
// they run it.
QByteArray CSqliteStatement::PrepareFirst(const QByteArray& sql, bool persistent)
{
    // A description is matched by its reprepare count alone, and a new statement starts again at
    // 0, so one left from the statement before could pass for this one's.
    m_described.reset();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_connection.Handle(), sql.constData(), int(sql.size()),
                                      persistent ? SQLITE_PREPARE_PERSISTENT : 0, &m_stmt, &tail);
    if (rc != SQLITE_OK)
        m_connection.ThrowError(rc);
    // SQLite sets tail just past the first statement, so the difference of the pointers is the
    // length of what remains.
    return tail ? QByteArray(tail, sql.constData() + sql.size() - tail) : QByteArray();
}

void CSqliteStatement::ExecDirect(const QString& sql)
{
    Finalize();
    // A script runs statement by statement (each may need what the one before made); the last
    // one's result stays to be read.
    QByteArray rest = TranslateOdbcEscapes(sql, DbmsKind::Sqlite).toUtf8();
    // For "CREATE TABLE t(a); SELECT a FROM t; -- end" the first pass prepares CREATE, sees that
    // SELECT remains, runs CREATE and drops it. The second pass prepares SELECT, finds a mere
    // comment left and leaves the loop with SELECT still prepared, so that it runs below and its
    // result stays open.
    for (;;) {
        rest = PrepareFirst(rest);
        if (HoldsNoStatement(rest))
            break;
        // An empty statement between two semicolons prepares to null and is passed over.
        if (m_stmt)
            Run();
        Finalize();
    }
    if (m_stmt)
        Run();
    else
        m_nChanges = 0;
}

void CSqliteStatement::Prepare(const QString& sql)
{
    Finalize();
    // A second statement is refused here, unlike in ExecDirect, because a prepared object keeps a
    // single m_stmt to run again. The text is marked persistent, which tells SQLite that the
    // statement will be kept for long.
    if (!HoldsNoStatement(PrepareFirst(TranslateOdbcEscapes(sql, DbmsKind::Sqlite).toUtf8(), true))) {
        Finalize();
        Fail("HY000", QStringLiteral("Příkaz k přípravě obsahuje více příkazů SQL: %1").arg(sql));
    }
}

void CSqliteStatement::BindParameter(int number, const SqlValue& value)
{
    // The value is just stored; Run binds it. It stays for later executions until it is replaced
    // or ExecuteBatch clears the map.
    m_parameters[number] = value;
}

void CSqliteStatement::Execute()
{
    CloseCursor();
    // A prepared text without any statement in it executes as nothing and reports no changed rows.
    if (!m_stmt) {
        m_nChanges = 0;
        return;
    }
    Run();
}

// The values lie row after row: six values in 2 columns make 3 rows, and row 2 takes values 4 and
// 5. Values left over after the last full row are ignored. If binding or stepping throws,
// failedRow holds the index of that row, from 0, and m_nChanges the changes of the rows before it;
// after success failedRow is -1.
qint64 CSqliteStatement::ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow)
{
    CloseCursor();
    // The batch binds straight to m_stmt, so values stored by BindParameter are dropped and cannot
    // come back in a later Execute.
    m_parameters.clear();
    m_nChanges = 0;
    failedRow = -1;
    if (!m_stmt || columns <= 0)
        return 0;
    sqlite3* db = m_connection.Handle();
    m_connection.ReleaseSnapshots(this);
    // One time limit covers the whole batch, not each row.
    m_connection.SetDeadline(m_nTimeout);
    const size_t rows = values.size() / size_t(columns);
    for (size_t row = 0; row < rows; ++row) {
        failedRow = int(row);
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
        // comes before the row's first Bind.
        sqlite3_reset(m_stmt);
        for (int column = 0; column < columns; ++column)
            Bind(column + 1, values[row * size_t(columns) + size_t(column)]);
        const int rc = sqlite3_step(m_stmt);
        // A statement that returns rows is accepted too; its rows are not read, as the next reset
        // discards them.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            sqlite3_reset(m_stmt);
            m_connection.ThrowError(rc);
        }
        m_nChanges += sqlite3_changes64(db);
    }
    sqlite3_reset(m_stmt);
    // Clears what the last row bound, so a later Execute with fewer parameters finds NULL there
    // and not the batch's values.
    sqlite3_clear_bindings(m_stmt);
    failedRow = -1;
    return m_nChanges;
}

void CSqliteStatement::Bind(int number, const SqlValue& value)
{
    if (const int rc = BindValue(m_stmt, number, value); rc != SQLITE_OK)
        m_connection.ThrowError(rc);
}

// Returns the result code instead of throwing, since the statement may be the reader's: Bind turns
// a failure into an exception, while ReadOnOwnConnection falls back to holding the rows. An
// alternative not tested here is bound as NULL.
int CSqliteStatement::BindValue(sqlite3_stmt* statement, int number, const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        return sqlite3_bind_int64(statement, number, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, number, *real);
    if (const auto* text = std::get_if<QString>(&value))
        return BindText(statement, number, QStringView(*text));
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return sqlite3_bind_blob(statement, number, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    // Timestamps take the one text form in which SQLite compares them with literals.
    if (const auto* timestamp = std::get_if<SqlTimestamp>(&value)) {
        // The array ends with this block; that is allowed because BindText puts the text into the
        // parameter's buffer or has SQLite copy it.
        char text[SqlTimestamp::kCanonicalTextSize];
        return BindText(statement, number, std::string_view(text, size_t(timestamp->WriteCanonicalText(text))));
    }
    return sqlite3_bind_null(statement, number);
}

int CSqliteStatement::BindText(sqlite3_stmt* statement, int number, QStringView text)
{
    // The buffers in m_boundTexts belong to the parameters of m_stmt. Writing a reader's text
    // there would change bytes that m_stmt still points to, so SQLite copies it instead.
    if (statement != m_stmt) {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text(statement, number, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // UTF-8 takes at most three bytes for a UTF-16 unit; ASCII is copied as it stands.
    char* kept = BoundTextBuffer(number, size_t(text.size()) * 3);
    const char16_t* units = text.utf16();
    qsizetype length = 0;
    // Copies the leading ASCII units. At the first other one the encoder starts again from the
    // beginning and overwrites them: "Příkaz" has 6 units, so 18 bytes are asked for; the loop
    // stops after P, and the encoder writes 8 bytes.
    while (length < text.size() && units[length] < 0x80) {
        kept[length] = char(units[length]);
        ++length;
    }
    if (length < text.size()) {
        QStringEncoder utf8(QStringEncoder::Utf8);
        length = utf8.appendToBuffer(kept, text) - kept;
    }
    // SQLITE_STATIC makes SQLite read the buffer itself at each step, so its bytes must not change
    // until the parameter is bound again.
    return sqlite3_bind_text(statement, number, kept, int(length), SQLITE_STATIC);
}

int CSqliteStatement::BindText(sqlite3_stmt* statement, int number, std::string_view utf8)
{
    if (statement != m_stmt)
        return sqlite3_bind_text(statement, number, utf8.data(), int(utf8.size()), SQLITE_TRANSIENT);
    char* kept = BoundTextBuffer(number, utf8.size());
    std::copy(utf8.cbegin(), utf8.cend(), kept);
    return sqlite3_bind_text(statement, number, kept, int(utf8.size()), SQLITE_STATIC);
}

// Parameters count from 1, as in SQLite. Growing a buffer moves its storage and leaves the earlier
// binding of that parameter pointing at freed memory, so the caller has to bind the returned
// buffer before the statement is stepped.
char* CSqliteStatement::BoundTextBuffer(int number, size_t size)
{
    if (m_boundTexts.size() < size_t(number))
        m_boundTexts.resize(size_t(number));
    std::vector<char>& buffer = m_boundTexts[size_t(number) - 1];
    // Never empty, so that an empty text is bound as one and not as NULL.
    if (buffer.size() < size + 1)
        buffer.resize(size + 1);
    return buffer.data();
}

void CSqliteStatement::Run()
{
    // The statement may have been stepped before, and binding needs it reset.
    sqlite3_reset(m_stmt);
    const int count = sqlite3_bind_parameter_count(m_stmt);
    for (const auto& [number, value] : m_parameters) {
        // Stored values beyond the statement's own parameters are skipped, not reported; in a
        // script each statement thus takes as many of them as it has.
        if (number <= count)
            Bind(number, value);
    }
    Describe();
    Restart();
    // A statement without result columns reports its changed rows; one with columns reports -1.
    m_nChanges = m_columns.empty() ? sqlite3_changes64(m_connection.Handle()) : -1;
}

// Steps the statement from its start onto the first row, which waits for the first fetch.
void CSqliteStatement::Restart()
{
    // Until the reader is gone, Cursor() would go on stepping it instead of m_stmt. m_nResultRows
    // and m_nRowsetStart are left alone, so a scrollable result is not counted again after each
    // move back.
    DropReader();
    sqlite3_reset(m_stmt);
    m_held.clear();
    m_bHolding = false;
    m_connection.ReleaseSnapshots(this);
    m_bOpen = true;
    m_bOnRow = false;
    m_bDone = false;
    m_nDelivered = 0;
    m_connection.SetDeadline(m_nTimeout);
    // The first step is taken at once, so a statement without a result does its work here, and
    // errors arise on execution and not on the first fetch.
    m_bRowWaiting = Step();
    m_bDone = !m_bRowWaiting;
}

// Rows held come first. When they run out, the result ends unless a reader exists; that one
// already stands on the last row held, so its next step gives the row after it.
bool CSqliteStatement::Step()
{
    if (m_bHolding) {
        if (++m_nHeldRow < m_held.size())
            return true;
        if (!m_readerStmt)
            return false;
        m_held.clear();
        m_bHolding = false;
    }
    return StepStatement();
}

// On an error the result is marked as finished before throwing, so a later Next does not step the
// failed statement again.
bool CSqliteStatement::StepStatement()
{
    const int rc = sqlite3_step(Cursor());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_bDone = true;
    m_bOnRow = false;
    CursorConnection().ThrowError(rc);
}

bool CSqliteStatement::Next()
{
    if (!m_bOpen)
        Fail("24000", QStringLiteral("Příkaz nemá otevřený výsledek."));
    // The waiting row has already been stepped to, or is row 0 of m_held after a release; another
    // Step here would lose it.
    if (m_bRowWaiting) {
        m_bRowWaiting = false;
    } else if (m_bDone || !Step()) {
        m_bDone = true;
        m_bOnRow = false;
        return false;
    }
    m_bOnRow = true;
    ++m_nDelivered;
    return true;
}

// Resets m_stmt but keeps it prepared, along with its parameters and m_described, so Execute can
// run it again cheaply.
void CSqliteStatement::CloseCursor()
{
    DropReader();
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_held.clear();
    m_bHolding = false;
    m_columns.clear();
    m_rowset.clear();
    m_nRowsetSize = 0;
    m_nRowsFetched = 0;
    m_nRowsetStart = 0;
    m_nResultRows = -1;
    m_bOpen = m_bRowWaiting = m_bOnRow = false;
    m_bDone = true;
    m_nDelivered = 0;
}

// Fills m_columns before the first step. The cached copy serves while SQLite's reprepare count
// stays the same; once a schema change has made SQLite prepare the statement anew, the counts
// differ and the columns are read afresh.
void CSqliteStatement::Describe()
{
    const int reprepared = sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (m_described && m_described->reprepared == reprepared) {
        m_columns = m_described->columns;
        return;
    }
    m_columns.clear();
    sqlite3* db = m_connection.Handle();
    const int count = sqlite3_column_count(m_stmt);
    m_columns.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        COdbcColumn column;
        column.name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        const char* declared = sqlite3_column_decltype(m_stmt, i);
        // SQLite has no declared type for a column that is an expression and returns null, which
        // is passed on as an empty one.
        const CSqliteColumnType type = CSqliteColumnType::FromDeclared(declared ? declared : "");
        // A declared precision makes the column numeric with its scale; otherwise the declared
        // type's own code and size are used.
        if (type.precision > 0) {
            column.sqlType = SqlType::Numeric;
            column.size = quint64(type.precision);
            column.decimals = type.scale;
        } else {
            column.sqlType = NormalisedColumnType(type.sqlType);
            column.size = type.size;
        }
        const char* table = sqlite3_column_table_name(m_stmt, i);
        const char* origin = sqlite3_column_origin_name(m_stmt, i);
        int notNull = 0;
        // Nullability is looked up just for columns that come straight from a table; the others
        // keep the default of COdbcColumn.
        if (table && origin &&
            sqlite3_table_column_metadata(db, sqlite3_column_database_name(m_stmt, i), table, origin, nullptr, nullptr,
                                          &notNull, nullptr, nullptr) == SQLITE_OK)
            column.nullable = notNull == 0;
        m_columns.push_back(column);
    }
    m_described = SDescription{.columns = m_columns, .reprepared = reprepared};
}

// The SQL is used as it comes, without the translation of ODBC escapes, and its result is then
// read like that of a query.
void CSqliteStatement::RunCatalog(const QString& sql)
{
    Finalize();
    PrepareFirst(sql.toUtf8());
    Run();
}

void CSqliteStatement::Tables(const QString& table, const QString& tableType)
{
    RunCatalog(CSqliteCatalog(m_connection.Handle()).Tables(table, tableType));
}

void CSqliteStatement::Columns(const QString& table, const QString& column)
{
    RunCatalog(CSqliteCatalog(m_connection.Handle()).Columns(table, column));
}

void CSqliteStatement::PrimaryKeys(const QString& table)
{
    RunCatalog(CSqliteCatalog(m_connection.Handle()).PrimaryKeys(table));
}

void CSqliteStatement::ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable)
{
    RunCatalog(CSqliteCatalog(m_connection.Handle()).ForeignKeys(primaryKeyTable, foreignKeyTable));
}

void CSqliteStatement::Statistics(const QString& table, bool uniqueOnly)
{
    RunCatalog(CSqliteCatalog(m_connection.Handle()).Statistics(table, uniqueOnly));
}

bool CSqliteStatement::Fetch()
{
    CursorConnection().SetDeadline(m_nTimeout);
    return Next();
}

bool CSqliteStatement::FetchScroll(FetchOrientation orientation, qint64 offset)
{
    if (!m_bScrollable) {
        if (orientation != FetchOrientation::Next)
            Fail("HY106", QStringLiteral("Výsledek lze číst jen dopředu."));
        return Fetch();
    }
    // ResultRows reads to the end the first time, which leaves the cursor past the last row. For
    // row 4 of 10 the count makes m_nDelivered 10, so the statement restarts and steps 4 times;
    // going on to row 5 then takes a single step.
    const qint64 row = ScrolledRowsetStart(orientation, offset, m_nRowsetStart, 1, ResultRows());
    // Kept even when it lies before the first row or past the last, because the next move starts
    // from it.
    m_nRowsetStart = row;
    if (row == 0 || row > m_nResultRows)
        return false;
    if (m_nDelivered >= row)
        Restart();
    while (m_nDelivered < row)
        Next();
    return true;
}

// Columns count from 0. The getters reach this check through IsNull, and the Cell methods index
// without one, so IsNull has to come first in each getter.
void CSqliteStatement::CheckColumn(int column) const
{
    if (!m_bOnRow)
        Fail("24000", QStringLiteral("Příkaz nestojí na řádku výsledku."));
    if (column < 0 || size_t(column) >= m_columns.size())
        Fail("07009", QStringLiteral("Výsledek nemá sloupec %1.").arg(column));
}

bool CSqliteStatement::IsNull(int column) const
{
    CheckColumn(column);
    return CellType(column) == SQLITE_NULL;
}

std::optional<SqlTimestamp> CSqliteStatement::TimestampValue(int column) const
{
    return SqlTimestamp::FromUtf8(CellBytes(column));
}

std::optional<QString> CSqliteStatement::GetText(int column)
{
    if (IsNull(column))
        return std::nullopt;
    if (CellType(column) == SQLITE_BLOB)
        return QString::fromLatin1(BinaryText(CellBytes(column)));
    const std::string_view text = CellBytes(column);
    // A timestamp column gives its canonical form; a value there that does not parse falls through
    // and is returned as stored.
    if (m_columns[size_t(column)].IsTimestamp()) {
        if (const std::optional<SqlTimestamp> timestamp = SqlTimestamp::FromUtf8(text))
            return timestamp->ToCanonicalText();
    }
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::optional<qint64> CSqliteStatement::GetLong(int column)
{
    if (IsNull(column))
        return std::nullopt;
    return CellInteger(column);
}

std::optional<double> CSqliteStatement::GetDouble(int column)
{
    if (IsNull(column))
        return std::nullopt;
    return CellReal(column);
}

std::optional<SqlTimestamp> CSqliteStatement::GetTimestamp(int column)
{
    if (IsNull(column))
        return std::nullopt;
    // Unlike GetText, and unlike a rowset, which takes such a value as NULL, this throws when the
    // text is not a timestamp.
    const std::optional<SqlTimestamp> timestamp = TimestampValue(column);
    if (!timestamp)
        Fail("22007", QStringLiteral("Hodnota sloupce %1 není datum a čas.").arg(m_columns[size_t(column)].name));
    return timestamp;
}

std::optional<QByteArray> CSqliteStatement::GetBinary(int column)
{
    if (IsNull(column))
        return std::nullopt;
    const std::string_view bytes = CellBytes(column);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Needs the columns of an executed statement, as m_rowset gets one entry for each of them. A
// column without a binding takes a default one, and bindings beyond the last column are ignored. A
// rowset has at least one row, and all cells start as NULL.
void CSqliteStatement::BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns)
{
    m_nRowsetSize = qMax(rowsetSize, 1);
    m_nRowsFetched = 0;
    m_rowset.assign(m_columns.size(), RowsetColumn{});
    for (size_t i = 0; i < m_rowset.size(); ++i) {
        RowsetColumn& column = m_rowset[i];
        const COdbcRowsetBinding binding = i < columns.size() ? columns[i] : COdbcRowsetBinding{};
        column.timestamp = binding.timestamp;
        column.maxTextLength = binding.maxTextLength;
        column.null.assign(size_t(m_nRowsetSize), 1);
        if (column.timestamp)
            column.timestamps.assign(size_t(m_nRowsetSize), SqlTimestamp{});
        else
            column.textEnds.assign(size_t(m_nRowsetSize), 0);
    }
}

// Appends one row to the column buffers. Rows must come in order from 0, because row 0 empties the
// texts and each later one starts where the row before ended.
void CSqliteStatement::ReadRowsetRow(int row)
{
    // A cell's value is read from the statement's value object itself: the connections open without
    // a mutex, where it serves as the column functions do at a fraction of their calls.
    sqlite3_stmt* cursor = m_bHolding ? nullptr : Cursor();
    for (size_t c = 0; c < m_rowset.size(); ++c) {
        RowsetColumn& column = m_rowset[c];
        sqlite3_value* value = cursor ? sqlite3_column_value(cursor, int(c)) : nullptr;
        const HeldCell* held = cursor ? nullptr : &m_held[m_nHeldRow][c];
        const auto bytes = [&] {
            if (!value)
                return std::string_view(held->bytes);
            // A blob's bytes, or the text of any other value.
            const void* data = sqlite3_value_blob(value);
            return data ? std::string_view(static_cast<const char*>(data), size_t(sqlite3_value_bytes(value)))
                        : std::string_view();
        };
        // The type is taken before bytes() is called: asking a number for its bytes converts it to
        // text, after which its type is no longer reliable.
        const int type = value ? sqlite3_value_type(value) : held->type;
        if (row == 0)
            column.text.clear();
        // The end is first set to the row's start, so a NULL has length zero and the next row
        // still finds its offset. The rows "ab", NULL, "cde" give the text "abcde" with the ends
        // 2, 2 and 5.
        if (!column.timestamp)
            column.textEnds[size_t(row)] = column.text.size();
        if (type == SQLITE_NULL) {
            column.null[size_t(row)] = 1;
            continue;
        }
        if (column.timestamp) {
            const std::optional<SqlTimestamp> timestamp = SqlTimestamp::FromUtf8(bytes());
            // A text that is not a timestamp reads as NULL in a rowset.
            column.null[size_t(row)] = !timestamp;
            column.timestamps[size_t(row)] = timestamp.value_or(SqlTimestamp{});
        } else {
            if (type == SQLITE_BLOB) {
                const QByteArray text = BinaryText(bytes());
                column.text.append(text.constData(), size_t(text.size()));
            } else if (type == SQLITE_INTEGER) {
                // The same digits as SQLite's text of the value, without its conversion.
                char digits[24];
                const qint64 integer = value ? sqlite3_value_int64(value) : held->integer;
                const auto end = std::to_chars(digits, digits + sizeof digits, integer).ptr;
                column.text.append(digits, size_t(end - digits));
            } else if (char real[kSqliteRealTextSize]; type == SQLITE_FLOAT) {
                // A length of 0 means that SqliteRealText declined the value; SQLite's own text
                // from bytes() is taken instead.
                const size_t length = SqliteRealText(value ? sqlite3_value_double(value) : held->real, real);
                if (length > 0)
                    column.text.append(real, length);
                else
                    column.text.append(bytes());
            } else {
                column.text.append(bytes());
            }
            column.textEnds[size_t(row)] = column.text.size();
            column.null[size_t(row)] = 0;
        }
    }
}

// Reads from firstRow on, counted from 1. With rowsets of 3 rows, going from row 1 to row 4 finds
// m_nDelivered at 3 and reads on; going back to row 1 restarts. A forward-only caller passes
// m_nDelivered + 1, so it neither restarts nor skips.
int CSqliteStatement::FillRowset(qint64 firstRow)
{
    if (m_nDelivered >= firstRow)
        Restart();
    while (m_nDelivered < firstRow - 1 && Next()) {
    }
    // The deadline is set again for the filling, on the connection that the rows now come from,
    // which may be the reader's.
    CursorConnection().SetDeadline(m_nTimeout);
    int rows = 0;
    while (rows < m_nRowsetSize && Next())
        ReadRowsetRow(rows++);
    // Found once per rowset after the texts are complete, so that RowsetText need not look at the
    // bytes of each cell.
    for (RowsetColumn& column : m_rowset)
        column.ascii = std::none_of(column.text.cbegin(), column.text.cend(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // Rows from here up to the rowset size were not written this time and may keep cells of the
    // rowset before, so just the rows below this count are valid.
    m_nRowsFetched = rows;
    return rows;
}

// Counts by reading on to the end, so the cursor is used up afterwards and the caller has to
// restart for any row. The count stays until CloseCursor.
qint64 CSqliteStatement::ResultRows()
{
    if (m_nResultRows < 0) {
        while (Next()) {
        }
        m_nResultRows = m_nDelivered;
    }
    return m_nResultRows;
}

int CSqliteStatement::FetchRowset(FetchOrientation orientation, qint64 offset)
{
    // CloseCursor empties the rowset at each execution, so a result with columns needs BindRowset
    // again before its first rowset.
    if (m_rowset.empty() && !m_columns.empty())
        Fail("HY010", QStringLiteral("Výsledek nemá navázanou sadu řádků."));
    if (!m_bScrollable) {
        if (orientation != FetchOrientation::Next)
            Fail("HY106", QStringLiteral("Výsledek lze číst jen dopředu."));
        return FillRowset(m_nDelivered + 1);
    }
    m_nRowsetStart = ScrolledRowsetStart(orientation, offset, m_nRowsetStart, m_nRowsetSize, ResultRows());
    if (m_nRowsetStart == 0 || m_nRowsetStart > m_nResultRows) {
        m_nRowsFetched = 0;
        return 0;
    }
    return FillRowset(m_nRowsetStart);
}

bool CSqliteStatement::RowsetIsNull(int row, int column) const
{
    return m_rowset.at(size_t(column)).null.at(size_t(row)) != 0;
}

QString CSqliteStatement::RowsetText(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    if (c.null.at(size_t(row)))
        return QString();
    if (c.timestamp)
        return c.timestamps[size_t(row)].ToCanonicalText();
    const size_t start = row == 0 ? 0 : c.textEnds[size_t(row - 1)];
    const char* bytes = c.text.data() + start;
    const qsizetype length = qsizetype(c.textEnds[size_t(row)] - start);
    QString text = c.ascii ? QString::fromLatin1(bytes, length) : QString::fromUtf8(bytes, length);
    // A rowset holds as many characters as its binding takes, as a bound buffer would.
    if (text.size() > c.maxTextLength)
        text.truncate(c.maxTextLength);
    return text;
}

std::optional<qint64> CSqliteStatement::RowsetLong(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    if (c.timestamp || c.null.at(size_t(row)))
        return std::nullopt;
    const size_t start = row == 0 ? 0 : c.textEnds[size_t(row - 1)];
    // As many characters as RowsetText keeps: the digits that it gives are ASCII.
    const size_t length = qMin(c.textEnds[size_t(row)] - start, size_t(c.maxTextLength));
    return DecimalInteger(c.text.data() + start, c.text.data() + start + length);
}

std::optional<SqlTimestamp> CSqliteStatement::RowsetTimestamp(int row, int column) const
{
    const RowsetColumn& c = m_rowset.at(size_t(column));
    if (!c.timestamp || c.null.at(size_t(row)))
        return std::nullopt;
    return c.timestamps[size_t(row)];
}

void CSqliteStatement::ReleaseSnapshot()
{
    // There is nothing to release unless the result is still being read from m_stmt: one that is
    // finished, held or continued by a reader no longer needs its snapshot.
    if (!m_stmt || !m_bOpen || m_bDone || m_bHolding || m_readerStmt)
        return;
    // The row the statement stands on (or waits with) comes first, then the rows after it, read
    // within the statement's own time limit.
    m_connection.SetDeadline(m_nTimeout);
    // Standing on row 3 gives 3; with nothing delivered and the first row waiting it gives 1.
    const qint64 firstRow = m_bRowWaiting ? m_nDelivered + 1 : m_nDelivered;
    std::vector<std::vector<HeldCell>> held;
    size_t bytes = 0;
    int rc = SQLITE_ROW;
    // The size is tested after each row, so at least the current row is held and the last one may
    // go past the bound. When the loop ends on SQLITE_ROW, m_stmt stands on a row that is not held
    // yet.
    for (; rc == SQLITE_ROW && bytes < kMostHeldBytes; rc = sqlite3_step(m_stmt))
        bytes += HoldRow(held);
    // The argument is the number of the last row held: 8 rows from row 3 on give 3 + 8 - 1 = 10,
    // and the reader continues with row 11. Without a reader the loop below holds everything that
    // remains, whatever its size.
    if (rc == SQLITE_ROW && !ReadOnOwnConnection(firstRow + qint64(held.size()) - 1)) {
        for (; rc == SQLITE_ROW; rc = sqlite3_step(m_stmt))
            HoldRow(held);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_reset(m_stmt);
        m_bDone = true;
        m_bOnRow = m_bRowWaiting = false;
        m_connection.ThrowError(rc);
    }
    // The reset ends the statement's read and with it its hold on the snapshot. It comes after the
    // reader has been set up, as until then m_stmt may still have to supply the remaining rows.
    sqlite3_reset(m_stmt);
    m_held = std::move(held);
    // The current or waiting row is now row 0 of m_held. A waiting row is still delivered without
    // a step, so the index does not move too early.
    m_nHeldRow = 0;
    m_bHolding = true;
}

size_t CSqliteStatement::HoldRow(std::vector<std::vector<HeldCell>>& held) const
{
    std::vector<HeldCell>& row = held.emplace_back(m_columns.size());
    size_t bytes = 0;
    for (int column = 0; column < int(row.size()); ++column) {
        HeldCell& cell = row[size_t(column)];
        // The type is read before any conversion, the bytes last: their text form changes the value.
        cell.type = sqlite3_column_type(m_stmt, column);
        // The numbers are stored as SQLite converts them, so GetLong and GetDouble give the same
        // for a held cell as for a live one.
        cell.integer = sqlite3_column_int64(m_stmt, column);
        cell.real = sqlite3_column_double(m_stmt, column);
        // The length is asked for after the blob, since it has to be that of the converted text.
        // SQLite gives null for a NULL and for an empty blob; both leave the bytes empty and
        // differ by type.
        if (const void* value = sqlite3_column_blob(m_stmt, column))
            cell.bytes.assign(static_cast<const char*>(value), size_t(sqlite3_column_bytes(m_stmt, column)));
        bytes += sizeof(HeldCell) + cell.bytes.size();
    }
    return bytes;
}

bool CSqliteStatement::ReadOnOwnConnection(qint64 rowsRead)
{
    std::unique_ptr<CSqliteConnection> reader = m_connection.OpenReader();
    if (!reader)
        return false;
    sqlite3_stmt* statement = nullptr;
    // sqlite3_sql returns the text with its placeholders, so the values have to be bound again
    // below.
    bool ready =
        sqlite3_prepare_v3(reader->Handle(), sqlite3_sql(m_stmt), -1, 0, &statement, nullptr) == SQLITE_OK && statement;
    const int count = ready ? sqlite3_bind_parameter_count(statement) : 0;
    for (auto parameter = m_parameters.cbegin(); ready && parameter != m_parameters.cend(); ++parameter) {
        if (parameter->first <= count)
            ready = BindValue(statement, parameter->first, parameter->second) == SQLITE_OK;
    }
    if (!ready) {
        // A table of this connection alone, as a temporary one, is not there.
        sqlite3_finalize(statement);
        return false;
    }
    // Set before the skipping, because StepStatement steps whatever Cursor() returns.
    m_pReader = std::move(reader);
    m_readerStmt = statement;
    // Past the rows read; a result that has lost rows since ends with the rows held.
    for (qint64 row = 0; row < rowsRead; ++row) {
        if (!StepStatement()) {
            // With the reader gone, Step ends the result after the last row held. The method still
            // returns true, so the caller does not hold further rows from m_stmt.
            DropReader();
            break;
        }
    }
    return true;
}

// The statement is finalized before its connection is destroyed, as SQLite does not close a
// connection fully while statements on it remain.
void CSqliteStatement::DropReader()
{
    sqlite3_finalize(m_readerStmt);
    m_readerStmt = nullptr;
    m_pReader.reset();
}

int CSqliteStatement::CellType(int column) const
{
    return m_bHolding ? m_held[m_nHeldRow][size_t(column)].type : sqlite3_column_type(Cursor(), column);
}

qint64 CSqliteStatement::CellInteger(int column) const
{
    return m_bHolding ? m_held[m_nHeldRow][size_t(column)].integer : sqlite3_column_int64(Cursor(), column);
}

double CSqliteStatement::CellReal(int column) const
{
    return m_bHolding ? m_held[m_nHeldRow][size_t(column)].real : sqlite3_column_double(Cursor(), column);
}

// The view points into SQLite's or the held row's memory and is valid until the cursor moves or
// the value is converted, so callers copy or parse it at once. A NULL and an empty blob both give
// an empty view.
std::string_view CSqliteStatement::CellBytes(int column) const
{
    if (m_bHolding)
        return m_held[m_nHeldRow][size_t(column)].bytes;
    // A blob's bytes, or the text of any other value.
    sqlite3_stmt* cursor = Cursor();
    const void* bytes = sqlite3_column_blob(cursor, column);
    return bytes ? std::string_view(static_cast<const char*>(bytes), size_t(sqlite3_column_bytes(cursor, column)))
                 : std::string_view();
}
