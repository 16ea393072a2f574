#include "framework/data/transaction/ZyrTransactionScope.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/db/DbException.h"

#include <utility>

CZyrTransactionScope::CZyrTransactionScope(CDatabase& database, const SDbTransactionUse& use) : m_database(database)
{
    if (m_database.InTransaction()) {
        m_strSavepoint = m_database.SetSavepoint();
        m_eKind = EKind::Savepoint;
    } else if (m_database.BeginTrans(use)) {
        m_eKind = EKind::Transaction;
    }
}

CZyrTransactionScope::~CZyrTransactionScope()
{
    Rollback();
}

void CZyrTransactionScope::Commit()
{
    if (!IsActive())
        return;
    try {
        if (m_eKind == EKind::Savepoint)
            m_database.ReleaseSavepoint(m_strSavepoint);
        else if (!m_database.CommitTrans())
            // A nested step lost the transaction: none of the work is kept.
            throw CDBException(SqlReturn::Error, QStringLiteral("25000"), 0,
                               QStringLiteral("Transakce byla přerušena, změny nebyly uloženy."));
    } catch (...) {
        Rollback();
        throw;
    }
    m_eKind = EKind::None;
}

void CZyrTransactionScope::Rollback()
{
    const EKind kind = std::exchange(m_eKind, EKind::None);
    if (kind == EKind::None || !m_database.InTransaction())
        return;
    try {
        if (kind == EKind::Transaction)
            m_database.Rollback();
        else
            m_database.RollbackToSavepoint(m_strSavepoint);
    } catch (const CDBException& e) {
        // The failure that led here is reported by the caller; this one goes to the log.
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            app->WriteLog(QStringLiteral("[CZyrTransactionScope::Rollback]: ") + e.m_strError);
        // A savepoint that is gone means that the driver ended the whole transaction (the
        // PostgreSQL driver does on a statement the server cannot parse): it ends here too, so
        // that the caller's commit fails instead of keeping only the work that follows.
        if (kind == EKind::Savepoint)
            RollbackLostTransaction();
    }
}

void CZyrTransactionScope::RollbackLostTransaction()
{
    try {
        m_database.Rollback();
    } catch (const CDBException& e) {
        if (const CZyrDataApp* app = CZyrDataApp::Current())
            app->WriteLog(QStringLiteral("[CZyrTransactionScope::RollbackLostTransaction]: ") + e.m_strError);
    }
}
