#pragma once

#include "framework/platform/db/DbCursor.h"
#include "framework/platform/db/DbTransactionUse.h"
#include "framework/platform/db/DbmsKind.h"

#include <QString>
#include <memory>
#include <optional>

class CDbStatement;

// One open connection of a database back-end, what CDatabase stands on: the ODBC driver manager's
// and the embedded SQLite library's each implement it. A back-end connects in its constructor
// (throwing CDBException) and disconnects in its destructor, rolling back what is uncommitted;
// its statements are destroyed before it.
class CDbConnection
{
public:
    virtual ~CDbConnection() = default;

    // The connect string as the back-end completed it (passwords not yet masked).
    virtual QString CompletedConnect() const = 0;
    virtual DbmsKind Kind() const = 0;

    virtual bool CanTransact() const = 0;
    // Leaves auto-commit: statements from now on belong to one transaction, suited to its use.
    virtual void BeginTransaction(const SDbTransactionUse& use) = 0;
    // Ends the transaction and returns to auto-commit. A failed commit throws and leaves the
    // transaction open; a failed rollback throws after returning to auto-commit.
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
    // A text that stays the same while the open transaction lasts and is another once it ended,
    // whoever ended it (a statement, the driver, the server); nothing when the back-end cannot tell.
    virtual std::optional<QString> TransactionMark() = 0;

    // Answers of SqlInfo codes; nothing for a question the back-end cannot answer.
    virtual QString InfoString(unsigned short infoType) const = 0;
    virtual std::optional<quint32> InfoUInt(unsigned short infoType) const = 0;
    // The text as the back-end's UPPER gives it, worked out without a statement where the back-end's
    // function is this program's own; nothing where only the back-end can tell.
    virtual std::optional<QString> UpperCase(const QString&) const { return std::nullopt; }

    virtual std::unique_ptr<CDbStatement> NewStatement(DbCursor cursor) = 0;
};
