#pragma once

#include "framework/platform/db/DbStatement.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CSqliteConnection;
struct sqlite3_stmt;

// A statement on the embedded database through the SQLite C API, doing what the ODBC layer does
// for SQLite: ODBC escapes translated, timestamps bound in their canonical text, columns described
// with the codes of the SQLite ODBC driver, catalog calls answered from the schema. Results are
// read step by step: rowsets are filled from the running statement, and a scrollable statement
// moving back runs again and skips to the row wanted. When another statement of the connection runs
// outside a transaction while a result is being read, the rest of a short result is held in memory
// and a longer one is read on a connection of its own (see ReleaseSnapshot).
class CSqliteStatement : public CDbStatement
{
public:
    CSqliteStatement(CSqliteConnection& connection, bool scrollable);
    ~CSqliteStatement() override;

    void SetQueryTimeout(int seconds) override { m_nTimeout = seconds; }
    void ExecDirect(const QString& sql) override;
    void Prepare(const QString& sql) override;
    void BindParameter(int number, const SqlValue& value) override;
    void Execute() override;
    qint64 ExecuteBatch(const std::vector<SqlValue>& values, int columns, int& failedRow) override;
    void CloseCursor() override;
    qint64 RowCount() const override { return m_nChanges; }

    void Tables(const QString& table, const QString& tableType) override;
    void Columns(const QString& table, const QString& column) override;
    void PrimaryKeys(const QString& table) override;
    void ForeignKeys(const QString& primaryKeyTable, const QString& foreignKeyTable) override;
    void Statistics(const QString& table, bool uniqueOnly) override;

    const std::vector<COdbcColumn>& ResultColumns() const override { return m_columns; }

    bool Fetch() override;
    bool FetchScroll(FetchOrientation orientation, qint64 offset) override;
    std::optional<QString> GetText(int column) override;
    std::optional<qint64> GetLong(int column) override;
    std::optional<double> GetDouble(int column) override;
    std::optional<SqlTimestamp> GetTimestamp(int column) override;
    std::optional<QByteArray> GetBinary(int column) override;

    void BindRowset(int rowsetSize, const std::vector<COdbcRowsetBinding>& columns) override;
    int FetchRowset(FetchOrientation orientation, qint64 offset) override;
    int RowsFetched() const override { return m_nRowsFetched; }
    bool RowsetIsNull(int row, int column) const override;
    QString RowsetText(int row, int column) const override;
    std::optional<qint64> RowsetLong(int row, int column) const override;
    std::optional<SqlTimestamp> RowsetTimestamp(int row, int column) const override;

    // A result being read keeps the connection's read snapshot from its first step: every other
    // statement of the connection would see the database as it was then, missing what other
    // connections committed since, and could not write after such a commit. The row the statement
    // stands on and the rows after it are read into memory up to a bound and the statement reset;
    // a result that goes on beyond the bound is read on from there by the same statement on a
    // read-only connection of its own, so that it stays out of memory. Its rows are those of the
    // database as it was when it was released, as a client that takes a whole result at once has
    // them; the statement's next run is on its connection again.
    void ReleaseSnapshot();

private:
    // A rowset column keeps its rows' texts as UTF-8 one after another, each row's ending at its
    // end offset: filling copies bytes into a buffer that is kept from rowset to rowset, and a
    // text becomes a QString only when it is read.
    struct RowsetColumn
    {
        bool timestamp = false;
        int maxTextLength = 0;
        // The texts of the rowset are ASCII alone, which becomes a QString at less cost.
        bool ascii = true;
        std::string text;
        std::vector<size_t> textEnds;
        std::vector<SqlTimestamp> timestamps;
        std::vector<char> null;
    };

    struct HeldCell
    {
        int type = 0;
        qint64 integer = 0;
        double real = 0;
        std::string bytes;
    };

    void Finalize();
    // The statement that the rows are read from: the reader's once the result went on there.
    sqlite3_stmt* Cursor() const { return m_readerStmt ? m_readerStmt : m_stmt; }
    CSqliteConnection& CursorConnection() const { return m_pReader ? *m_pReader : m_connection; }
    // Moves the rest of the result, from the row after rowsRead, to a connection of its own; false
    // when the database lives in this connection alone or the statement cannot run there.
    bool ReadOnOwnConnection(qint64 rowsRead);
    void DropReader();
    // Takes the current row of the statement into the rows held; returns the bytes it holds.
    size_t HoldRow(std::vector<std::vector<HeldCell>>& held) const;
    // Prepares the first statement of sql and returns the rest of the text; a persistent one is
    // kept to be run many times.
    QByteArray PrepareFirst(const QByteArray& sql, bool persistent = false);
    void Bind(int number, const SqlValue& value);
    // Binds a value to a parameter of this statement or of its reader; returns SQLite's result code.
    int BindValue(sqlite3_stmt* statement, int number, const SqlValue& value);
    // This statement keeps the UTF-8 of a bound text in a buffer of the parameter until it is
    // bound again, so that SQLite needs no copy of its own and a batch allocates nothing for its
    // texts; the reader's texts are copied.
    int BindText(sqlite3_stmt* statement, int number, QStringView text);
    int BindText(sqlite3_stmt* statement, int number, std::string_view utf8);
    void Run();
    bool Step();
    bool StepStatement();
    void Restart();
    bool Next();
    void Describe();
    void CheckColumn(int column) const;
    bool IsNull(int column) const;
    // The current row's value of the column, from the statement or from the rows held.
    int CellType(int column) const;
    qint64 CellInteger(int column) const;
    double CellReal(int column) const;
    std::string_view CellBytes(int column) const;
    std::optional<SqlTimestamp> TimestampValue(int column) const;
    void ReadRowsetRow(int row);
    int FillRowset(qint64 firstRow);
    qint64 ResultRows();
    void RunCatalog(const QString& sql);

    CSqliteConnection& m_connection;
    bool m_bScrollable;
    int m_nTimeout = 0;
    sqlite3_stmt* m_stmt = nullptr;
    // The connection of its own that a released result is read on, and the statement there.
    std::unique_ptr<CSqliteConnection> m_pReader;
    sqlite3_stmt* m_readerStmt = nullptr;
    std::map<int, SqlValue> m_parameters;
    // A buffer for each parameter that only grows; growing the list moves each buffer's storage
    // along as it stands, so no text that SQLite points to moves.
    std::vector<std::vector<char>> m_boundTexts;
    // The buffer of the parameter, of at least size bytes.
    char* BoundTextBuffer(int number, size_t size);
    std::vector<COdbcColumn> m_columns;
    // The columns as the prepared statement described them, and how many times SQLite had prepared
    // it anew for a changed schema then: a statement run again describes them as before.
    struct SDescription
    {
        std::vector<COdbcColumn> columns;
        int reprepared = 0;
    };
    std::optional<SDescription> m_described;
    qint64 m_nChanges = -1;
    // Reading: the step that Execute took waits as the first row; rows count from 1.
    bool m_bOpen = false;
    bool m_bRowWaiting = false;
    bool m_bOnRow = false;
    bool m_bDone = true;
    qint64 m_nDelivered = 0;
    // The rows held once the snapshot was released, the current one first.
    std::vector<std::vector<HeldCell>> m_held;
    size_t m_nHeldRow = 0;
    bool m_bHolding = false;
    // Rowsets, and for a scrollable statement the first row of the current one (0 before the
    // start) and the result's row count (-1 until known).
    std::vector<RowsetColumn> m_rowset;
    int m_nRowsetSize = 0;
    int m_nRowsFetched = 0;
    qint64 m_nRowsetStart = 0;
    qint64 m_nResultRows = -1;
};
