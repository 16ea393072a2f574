/*
 * Keeps numbered system values in a table and makes sure that the required ones exist.
 * EnsureInitialised compares the stored numbers with GetRowNumbers and, when one is missing, runs
 * a CTrZyrSysInit, whose Exec comes back to InitRows. GetValue and SetValue share this recordset's
 * key filter and members, so each closes an open set first and closes it again after use.
 * CheckNameAndVersion reads through GetValue and tells the user what does not match.
 */
#include "framework/data/system/RsZyrSys.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/system/TrZyrSysInit.h"
#include "framework/util/TextHelpers.h"

#include <optional>

namespace {

const QString kTable = QStringLiteral("ZyrSys");
const QString kKeyColumn = QStringLiteral("nZyrSys");

} // namespace

CRsZyrSys::CRsZyrSys(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(kTable);
    AddKeyColumn(kKeyColumn, &m_nZyrSys);
    AddColumn(QStringLiteral("nTypuZyrSys"), &m_nTypuZyrSys);
    AddColumn(QStringLiteral("NazZyrSys"), &m_strNazZyrSys);
    AddColumn(QStringLiteral("HodnZyrSys"), &m_strHodnZyrSys);
}

void CRsZyrSys::DefineUniqueKey()
{
    CZyrUniqFilter description(this);
    description.AddText(&m_strNazZyrSys, QStringLiteral("NazZyrSys"));
    AddUniqueFilter(description);
}

QList<long> CRsZyrSys::GetRowNumbers() const
{
    return {kDatabaseName, kDatabaseVersion, kInitialised, kNodeGuid};
}

QString CRsZyrSys::GetDefaultValue(long number) const
{
    switch (number) {
    case kDatabaseName:
        return GetDatabase()->GetProductCode();
    case kDatabaseVersion:
        return GetDatabase()->GetRequiredVersion();
    case kInitialised:
        return QStringLiteral("N");
    case kNodeGuid:
        // Each call yields another GUID, so the text has to be taken once, when the row is
        // inserted.
        return NewGuidString();
    default:
        return QString();
    }
}

QString CRsZyrSys::GetKeyDescription(long number) const
{
    switch (number) {
    case kDatabaseName:
        return QStringLiteral("Jméno databáze");
    case kDatabaseVersion:
        return QStringLiteral("Verze databáze");
    case kInitialised:
        return QStringLiteral("Je databáze inicializována");
    case kNodeGuid:
        return QStringLiteral("Identifikátor uzlu");
    default:
        return QString();
    }
}

// Reads through a separate recordset, so the filter and position of this one stay untouched. A
// failed open gives no value, which callers can tell from the empty list of an empty table.
std::optional<QList<long>> CRsZyrSys::StoredNumbers()
{
    CZyrRecordset numbers(GetDatabase());
    numbers.SetDefaultSQL(kTable);
    numbers.SetKeyColumn(kKeyColumn);
    numbers.SetMultiFetch(kRowsetSizeDefault, QString());
    if (!numbers.Open())
        return std::nullopt;
    QList<long> stored;
    for (; !numbers.IsEOF(); numbers.MoveNextRow())
        stored << TextToLong(numbers.GetFieldText(0, true, true));
    return stored;
}

bool CRsZyrSys::IsFilled()
{
    const std::optional<QList<long>> stored = StoredNumbers();
    // A table that cannot be read is for the database checks to report.
    if (!stored)
        return true;
    // Additional stored numbers do not matter. With 1, 2 and 3 stored, the missing 100001 gives
    // false.
    for (const long number : GetRowNumbers()) {
        if (!stored->contains(number))
            return false;
    }
    return true;
}

bool CRsZyrSys::InitRows(CZyrTransaction& command)
{
    // A failed read counts as an empty list here, so an insert is tried for every number.
    const QList<long> stored = StoredNumbers().value_or(QList<long>());
    for (const long number : GetRowNumbers()) {
        if (!stored.contains(number) && !InsertRow(command, number))
            return false;
    }
    return true;
}

// Inserts through the command's database, so the row shares its connection and transaction. The
// number goes in bare and both texts as SQL literals: number 3 gets its description and N.
bool CRsZyrSys::InsertRow(CZyrTransaction& command, long number)
{
    CZyrDatabase* database = command.GetDatabase();
    database->SetSqlTable(GetTableName());
    database->SetSqlColumns(QStringLiteral("nZyrSys,NazZyrSys,HodnZyrSys"));
    return database->SqlInsert(QString::number(number) + QLatin1Char(',') + SqlTextLiteral(GetKeyDescription(number)) +
                               QLatin1Char(',') + SqlTextLiteral(GetDefaultValue(number)));
}

// The result does not tell a row that holds empty text from a missing one.
QString CRsZyrSys::GetValue(long number)
{
    if (IsOpen())
        Close();
    SetKeyFilter(number);
    QString value;
    if (Open()) {
        if (!IsEOF())
            value = m_strHodnZyrSys;
        Close();
    }
    return value;
}

bool CRsZyrSys::SetValue(long number, const QString& text)
{
    if (IsOpen())
        Close();
    SetKeyFilter(number);
    if (!Open())
        return false;
    // Stays false when the row is missing or when Edit or Update throws: the exception is shown
    // here and not passed on.
    bool stored = false;
    if (!IsEOF()) {
        try {
            Edit();
            m_strHodnZyrSys = text;
            stored = Update();
        } catch (const CDBException& e) {
            GetDatabase()->ShowMessage(EZyrMessage::Plain, e.m_strError);
        }
    }
    Close();
    return stored;
}

bool CRsZyrSys::EnsureInitialised()
{
    if (IsFilled())
        return true;
    // The command keeps a reference to this object and calls its virtual InitRows, so a derived
    // class's numbers and texts are used.
    CTrZyrSysInit init(*this);
    // Inside the caller's transaction the rows go with it: the database opens no second one.
    if (GetDatabase()->InTransaction())
        init.SetUseTransaction(false);
    return init.Execute();
}

bool CRsZyrSys::CheckNameAndVersion()
{
    const QString name = GetValue(kDatabaseName);
    const QString version = GetValue(kDatabaseVersion);
    const CZyrDatabase* database = GetDatabase();
    // Tested before the comparison, which would otherwise report an empty name as a different
    // database.
    if (name.isEmpty()) {
        database->ShowMessage(EZyrMessage::Warning,
                              QStringLiteral("Nepodařilo se zahájit aktualizaci systému QELZYR,\n"
                                             "protože do databáze nemáte povoleno právo zápisu !"));
        return false;
    }
    if (name != database->GetProductCode()) {
        database->ShowMessage(EZyrMessage::Plain,
                              ZyrFormatString(kStrDatabaseNameMismatch, database->GetProductCode(), name));
        return false;
    }
    // Reached only with a matching name. The test is for inequality, so a newer stored version is
    // refused just like an older one.
    if (version != database->GetRequiredVersion()) {
        database->ShowMessage(EZyrMessage::Plain,
                              ZyrFormatString(kStrDatabaseVersionMismatch, database->GetRequiredVersion(), version));
        return false;
    }
    return true;
}
