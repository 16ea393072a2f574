/*
 * Manages a database connection that the core configures: Open takes the connect string from the
 * core, OpenEx recognises the driver once connected, and Close forgets what was recognised. Helper
 * statements report failure by returning false and leaving the text in m_strSqlError. SqlInsert,
 * SqlUpdate and SqlDelete build their statements from the table, column and condition members,
 * which must be set beforehand, and tell the registered watches before and after the write. Script
 * files are split into statements and run one after another.
 */
#include "framework/data/database/ZyrDatabase.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/database/ZyrTableWriteWatch.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/values/Cp1250.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr quint32 kNestedOuterJoins = 0x8; // SQL_OJ_NESTED

// A statement that only drops an object: "DROP ...", also behind SQL Server's guard
// "if exists (...)". Statements that merely hold the word (a column, a default) are no drops.
bool IsDropStatement(const QString& statement)
{
    QStringView rest = QStringView(statement).trimmed();
    const QLatin1String guard("if exists");
    if (rest.startsWith(guard, Qt::CaseInsensitive)) {
        rest = rest.mid(guard.size()).trimmed();
        if (!rest.startsWith(QLatin1Char('(')))
            return false;
        // Looks for the parenthesis that closes the guard's condition, counting nested pairs. In
        // "(select f(1)) drop table T" the depth goes 1, 2, 1, 0, and the search stops at the
        // second closing one.
        qsizetype depth = 0;
        qsizetype end = 0;
        for (; end < rest.size(); ++end) {
            if (rest[end] == QLatin1Char('('))
                ++depth;
            else if (rest[end] == QLatin1Char(')') && --depth == 0)
                break;
        }
        // The condition never closes, so the text does not count as a drop.
        if (end == rest.size())
            return false;
        rest = rest.mid(end + 1).trimmed();
    }
    const QLatin1String drop("DROP");
    // The word has to end after DROP: "DROP TABLE T" matches, while "DROPPED" and "DROP_LOG" do
    // not.
    return rest.startsWith(drop, Qt::CaseInsensitive) &&
           (rest.size() == drop.size() ||
            !(rest[drop.size()].isLetterOrNumber() || rest[drop.size()] == QLatin1Char('_')));
}

bool IsSqlServerDriver(const QString& file)
{
    static const QStringList windowsNames = {QStringLiteral("SQLSRV32.DLL"), QStringLiteral("msodbcsql11.dll"),
                                             QStringLiteral("msodbcsql13.dll"), QStringLiteral("sqlncli11.dll")};
    // The Windows names must match in full, upper and lower case included; the other libraries are
    // matched by prefix, so a version in the rest of the name does not matter.
    return windowsNames.contains(file) || file.startsWith(QLatin1String("libtdsodbc")) ||
           file.startsWith(QLatin1String("libmsodbcsql"));
}

} // namespace

CZyrDatabase::CZyrDatabase()
{
    SetLoginTimeout(m_nLoginTimeout);
    SetQueryTimeout(m_nNormalQueryTimeout);
}

CZyrDatabase::~CZyrDatabase()
{
    // Runs while the members still exist, so the type recordset can be closed ahead of the
    // connection.
    Close();
}

// The connection's own core goes before the application's. Both may be missing, so callers test
// the result for null.
CZyrCore* CZyrDatabase::Core() const
{
    return m_pOwnerCore ? m_pOwnerCore : ZyrAppCore();
}

void CZyrDatabase::GetViewRight(const QObject*, long& rightCode, long& rightRecord) const
{
    rightCode = -1;
    rightRecord = -1;
}

void CZyrDatabase::AddDeletedKey(const QString& table, long key)
{
    if (!FindDeletedKey(table, key))
        m_deletedKeys.push_back(CZyrTablePk{table, key});
}

// The result points into m_deletedKeys, so it should not be kept across a change of that list.
const CZyrTablePk* CZyrDatabase::FindDeletedKey(const QString& table, long key) const
{
    for (const CZyrTablePk& entry : m_deletedKeys) {
        if (entry.table == table && entry.key == key)
            return &entry;
    }
    return nullptr;
}

void CZyrDatabase::RecogniseDriver(const QString& driverFile, std::optional<quint32> outerJoinCapabilities)
{
    m_bIsOracle = driverFile == QLatin1String("msorcl32.dll");
    m_bIsSqlServer = IsSqlServerDriver(driverFile);
    m_bIsPostgreSql = driverFile.startsWith(QLatin1String("psqlodbc"));
    // In ODBC a blank quote character says that quoted identifiers are not supported.
    if (m_bIsOracle)
        m_chIDQuoteChar = QLatin1Char(' ');
    // Set only when the driver answered and the bit is missing: 0x07 sets the flag, 0x0F does not.
    // An unanswered query leaves it false, so nested outer joins then count as available.
    m_bNoNestedOuterJoins = outerJoinCapabilities && (*outerJoinCapabilities & kNestedOuterJoins) == 0;
}

bool CZyrDatabase::Open()
{
    CZyrCore* core = Core();
    const QString connect = core ? core->GetFullConnectString() : QString();
    if (connect.isEmpty()) {
        m_strSqlError = QStringLiteral("Nebyla nalezena DSN, MDB nebo SQL definice v aplikaci !");
        ShowMessage(EZyrMessage::Warning, m_strSqlError);
        return false;
    }
    // The core cannot be null here, because without one the connect string is empty and the method
    // has already returned.
    if (const QString refusal = core->GetMdbRefusal(); !refusal.isEmpty()) {
        m_strSqlError = refusal;
        ShowMessage(EZyrMessage::Warning, m_strSqlError);
        return false;
    }
    SetLoginTimeout(m_nLoginTimeout);
    SetQueryTimeout(m_nNormalQueryTimeout);
    // A database exception while connecting does not leave this method; it becomes a message and a
    // false result.
    try {
        return OpenEx(connect, noOdbcDialog);
    } catch (const CDBException& e) {
        // The driver's own text (often English) follows what the user is told.
        m_strSqlError = QStringLiteral("Nepodařilo se připojit k databázi:\n") +
                        ZyrAppendText(ZyrDbErrorText(e), QStringLiteral("\nJméno databáze: ") + GetConnectionName());
        ShowMessage(EZyrMessage::Warning, m_strSqlError);
        return false;
    }
}

// The driver's file name and its join capabilities can be asked only over a live connection, so
// recognition follows a successful open.
bool CZyrDatabase::OpenEx(const QString& connect, unsigned options)
{
    const bool opened = CDatabase::OpenEx(connect, options);
    if (opened) {
        bool answered = false;
        const quint32 capabilities = GetOuterJoinCapabilities(&answered);
        RecogniseDriver(GetDriverFileName(), answered ? std::optional<quint32>(capabilities) : std::nullopt);
    }
    return opened;
}

void CZyrDatabase::Close()
{
    // The type recordset is closed before the connection is, and the driver flags are reset so
    // that a later open starts without the old ones.
    if (m_pTypeRecordset && m_pTypeRecordset->IsOpen())
        m_pTypeRecordset->Close();
    m_bIsOracle = m_bIsSqlServer = m_bIsPostgreSql = m_bNoNestedOuterJoins = false;
    CDatabase::Close();
}

// Success does not clear m_strSqlError, so the text there belongs to this statement only after a
// false result.
bool CZyrDatabase::RunHelperStatement(const QString& sql)
{
    try {
        ExecuteSQL(sql);
        return true;
    } catch (const CDBException& e) {
        m_strSqlError = e.m_strError;
        return false;
    }
}

// The values are SQL text in the order of m_strSqlColumns. Table T with columns "a, b" and values
// "1, 2" gives insert into T (a, b) values (1, 2). The watches get an empty condition, as an
// insert touches no existing row.
bool CZyrDatabase::SqlInsert(const QString& values)
{
    return RunWatchedStatement(QStringLiteral("insert into ") + m_strSqlTable + QStringLiteral(" (") + m_strSqlColumns +
                                   QStringLiteral(") values (") + values + QLatin1Char(')'),
                               QString());
}

// The word where is written in every case, so an empty m_strSqlWhere makes the statement invalid
// instead of changing all rows. SqlDelete works the same way.
bool CZyrDatabase::SqlUpdate(const QString& assignments)
{
    return RunWatchedStatement(QStringLiteral("update ") + m_strSqlTable + QStringLiteral(" set ") + assignments +
                                   QStringLiteral(" where ") + m_strSqlWhere,
                               m_strSqlWhere);
}

bool CZyrDatabase::SqlDelete()
{
    return RunWatchedStatement(
        QStringLiteral("delete from ") + m_strSqlTable + QStringLiteral(" where ") + m_strSqlWhere, m_strSqlWhere);
}

// The list holds plain pointers and owns nothing: a watch has to be removed before it is
// destroyed.
void CZyrDatabase::AddWriteWatch(CZyrTableWriteWatch* watch)
{
    m_writeWatches.push_back(watch);
}

void CZyrDatabase::RemoveWriteWatch(CZyrTableWriteWatch* watch)
{
    std::erase(m_writeWatches, watch);
}

bool CZyrDatabase::RunWatchedStatement(const QString& sql, const QString& condition)
{
    // The watches concerned are collected first, so the ones told before the statement are the
    // same ones told after it, even if the list changes in between.
    std::vector<CZyrTableWriteWatch*> told;
    for (CZyrTableWriteWatch* watch : m_writeWatches) {
        if (watch->Watches(m_strSqlTable))
            told.push_back(watch);
    }
    for (CZyrTableWriteWatch* watch : told)
        watch->RowsToBeWritten(m_strSqlTable, condition);
    const bool done = RunHelperStatement(sql);
    // This happens after a failed statement too, so a watch can finish what it began in
    // RowsToBeWritten.
    for (CZyrTableWriteWatch* watch : told)
        watch->RowsWritten();
    return done;
}

// Lets the database decide by a trial query: an unknown column or table makes it fail. Any other
// failure gives false as well, and the query may read rows when the column exists.
bool CZyrDatabase::ColumnExists(const QString& table, const QString& column)
{
    return RunHelperStatement(QStringLiteral("select ") + column + QStringLiteral(" from ") + table +
                              QStringLiteral(" where ") + column + QStringLiteral(" IS NULL"));
}

// A failing statement does not stop the script: its error is collected and the next one runs. True
// means that no statement failed; a script that is missing or cannot be opened throws before
// anything is executed.
bool CZyrDatabase::ExecuteScriptFile(const QString& scriptPath, const QString& logPath, bool skipDrop, bool silent)
{
    if (!QFileInfo::exists(scriptPath))
        ZyrThrowDbError(ZyrFormatString(kStrFileNotFound, scriptPath));
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        ZyrThrowDbError(ZyrFormatString(kStrFileNotOpened, scriptPath));
    const QString text = Cp1250::Decode(script.readAll());

    // Each separator starts with a line break, so a dot or slash in the middle of a line does not
    // end a statement. The comparison is case-sensitive.
    static const QStringList separators = {QStringLiteral("\n."), QStringLiteral("\nGO"), QStringLiteral("\n/")};
    QString errors;
    qsizetype position = 0;
    while (position < text.size()) {
        // The nearest separator of any kind ends the statement.
        qsizetype cut = -1;
        qsizetype separatorLength = 0;
        for (const QString& separator : separators) {
            const qsizetype at = text.indexOf(separator, position);
            // With one separator found at 40 and another at 25, the cut ends at 25 with that
            // separator's length.
            if (at >= 0 && (cut < 0 || at < cut)) {
                cut = at;
                separatorLength = separator.size();
            }
        }
        // Text behind the last separator is not executed, so the last statement of a script needs
        // one as well.
        if (cut < 0)
            break;
        qsizetype start = position;
        // Skips the line breaks left over from the previous separator line. A piece with nothing
        // else in it is not sent.
        while (start < cut && (text[start] == QLatin1Char('\n') || text[start] == QLatin1Char('\r')))
            ++start;
        const QString statement = text.mid(start, cut - start);
        if (!statement.isEmpty() && !(skipDrop && IsDropStatement(statement))) {
            try {
                ExecuteSQL(statement);
            } catch (const CDBException& e) {
                errors += QStringLiteral("Exec: ") + statement + QStringLiteral("\r\nError: ") + e.m_strError +
                          QStringLiteral("\r\n");
            }
        }
        // Moves past the separator, so the position grows in every round and the loop ends.
        position = cut + separatorLength;
    }

    // The log is appended to and has to exist already. A missing one throws, although the script's
    // statements have been executed by then. A silent run writes nothing and shows its errors only
    // in the result.
    if (!errors.isEmpty() && !silent) {
        if (!QFileInfo::exists(logPath))
            ZyrThrowDbError(ZyrFormatString(kStrFileNotOpened, logPath));
        QFile log(logPath);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
            ZyrThrowDbError(ZyrFormatString(kStrFileNotOpened, logPath));
        log.write(Cp1250::Encode(QStringLiteral("Soubor: ") + scriptPath + QStringLiteral("\r\n") +
                                 QString(53, QLatin1Char('*')) + QStringLiteral("\r\n") + errors +
                                 QStringLiteral("\r\n")));
    }
    return errors.isEmpty();
}

QString CZyrDatabase::TranslateSqlError(const QString& text)
{
    // Recognises two Czech message texts and replaces the whole text with a plainer one about
    // missing rights; anything else comes back unchanged.
    QString translated = text;
    if (translated.contains(QStringLiteral("Identifikátor atributu nebo možnosti není platný.")))
        translated = QStringLiteral("Záznam nelze uložit,\nprotože do databáze nemáte povoleno právo zápisu !");
    if (translated.contains(QStringLiteral("Nebylo možné odstranit ze zadaných tabulek.")))
        translated = QStringLiteral("Záznamy nebylo možné odstranit ze zadaných tabulek,\n"
                                    "protože v databázi nemáte povoleno právo mazat záznamy !");
    return translated;
}

void CZyrDatabase::ShowMessage(EZyrMessage kind, const QString& text) const
{
    // A connection with its own core reports through it; otherwise the program-wide message
    // function is used.
    if (m_pOwnerCore)
        m_pOwnerCore->ShowMessage(kind, text);
    else
        ZyrShowMessage(kind, text);
}

QString CZyrDatabase::GetDataSourceName() const
{
    return GetInfoString(SqlInfo::DataSourceName);
}

QString CZyrDatabase::GetConnectionName() const
{
    CZyrCore* core = Core();
    return core ? core->GetConnectionName() : QString();
}

QString CZyrDatabase::GetSchemaSetting() const
{
    const CZyrCore* core = Core();
    return core ? core->GetSchema() : QString();
}
