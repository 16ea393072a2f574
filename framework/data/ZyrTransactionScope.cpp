/*
 * Ties a group of statements to the lifetime of an object: construction begins a transaction, or a
 * savepoint when one is already open, and destruction undoes whatever Commit has not confirmed.
 * m_eKind remembers what was begun and becomes None when the scope ends, after which further calls
 * do nothing.
 */
#include "framework/data/ZyrTransactionScope.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/Database.h"
#include "framework/platform/DbException.h"

#include <utility>

CZyrTransactionScope::CZyrTransactionScope(CDatabase& database) : m_database(database)
{
    if (m_database.InTransaction()) {
        m_strSavepoint = m_database.SetSavepoint();
        m_eKind = EKind::Savepoint;
    } else if (m_database.BeginTrans()) {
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
        if (m_eKind == EKind::Transaction)
            m_database.CommitTrans();
        else
            m_database.ReleaseSavepoint(m_strSavepoint);
    } catch (...) {
        // The scope is still active after a failed commit, so it is undone here before the caller
        // sees the exception.
        Rollback();
        throw;
    }
    m_eKind = EKind::None;
}

void CZyrTransactionScope::Rollback()
{
    // The kind is cleared before the attempt, so the destructor does not try again after an
    // explicit or failed rollback.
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
    }
}
