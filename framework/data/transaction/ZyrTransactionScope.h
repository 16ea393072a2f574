#pragma once

#include "framework/platform/db/DbTransactionUse.h"

#include <QString>

class CDatabase;

// One unit of work on a connection: a transaction of its own, or a savepoint inside the
// transaction that the caller holds. Commit keeps the work; the destructor undoes whatever was
// not committed, also when an exception of any kind leaves the scope, so that no transaction
// stays open behind a failure.
class CZyrTransactionScope
{
public:
    // Throws the database's exception when the transaction or the savepoint cannot begin. A
    // connection that is closed or has no transactions runs the work as it comes (IsActive false).
    // An own transaction is suited to the use (see SDbTransactionUse); a savepoint joins the
    // caller's transaction as it is.
    explicit CZyrTransactionScope(CDatabase& database, const SDbTransactionUse& use = {});
    ~CZyrTransactionScope();
    CZyrTransactionScope(const CZyrTransactionScope&) = delete;
    CZyrTransactionScope& operator=(const CZyrTransactionScope&) = delete;

    // Commits the own transaction or releases the savepoint. When the database refuses, the work
    // is undone before the exception leaves.
    void Commit();
    // Undoes the work now (the destructor would).
    void Rollback();
    // A transaction or a savepoint holds the work.
    bool IsActive() const { return m_eKind != EKind::None; }
    bool IsSavepoint() const { return m_eKind == EKind::Savepoint; }

private:
    void RollbackLostTransaction();

    enum class EKind
    {
        None,
        Transaction,
        Savepoint,
    };

    CDatabase& m_database;
    EKind m_eKind = EKind::None;
    QString m_strSavepoint;
};
