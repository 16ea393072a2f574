/*
 * Makes one chosen statement or commit fail with a CDBException. An object arms itself in the
 * shared s_pArmed for its lifetime, and Check throws once, by count or by text.
 */
#include "framework/platform/DbFaultInjection.h"

#include "framework/platform/DbException.h"

#include <cassert>
#include <utility>

CDbFaultInjection::CDbFaultInjection(int nth, QString sqlState) : m_nNth(nth), m_strSqlState(std::move(sqlState))
{
    Arm();
}

CDbFaultInjection::CDbFaultInjection(QString containing, QString sqlState)
    : m_strContaining(std::move(containing)), m_strSqlState(std::move(sqlState))
{
    Arm();
}

CDbFaultInjection::~CDbFaultInjection()
{
    // A failed exchange overwrites its first argument, hence the local copy; another armed object
    // stays armed.
    CDbFaultInjection* self = this;
    s_pArmed.compare_exchange_strong(self, nullptr);
}

void CDbFaultInjection::Arm()
{
    [[maybe_unused]] CDbFaultInjection* previous = s_pArmed.exchange(this);
    assert(!previous && "one injected fault at a time");
}

void CDbFaultInjection::Check(const QString& sql)
{
    if (m_bFired)
        return;
    ++m_nSeen;
    // With m_nNth 3, two statements pass and the third throws.
    const bool hit = m_strContaining.isEmpty() ? m_nSeen == m_nNth : sql.contains(m_strContaining, Qt::CaseInsensitive);
    if (!hit)
        return;
    m_bFired = true;
    throw CDBException(SqlReturn::Error, m_strSqlState, 0,
                       QStringLiteral("[QelZyr] Vložená chyba (%1) příkazu: %2").arg(m_strSqlState, sql));
}

void CDbFaultInjection::CheckCommit()
{
    // When counting, commits neither count nor fail.
    if (!m_strContaining.isEmpty())
        Check(QStringLiteral("COMMIT"));
}
