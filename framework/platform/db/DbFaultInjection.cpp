/*
 * Makes a chosen statement, fetch or commit fail with a CDBException of a given SQLSTATE, once per
 * object. The constructors arm the object in s_pArmed and the destructor disarms it, so its
 * lifetime bounds the fault.
 */
#include "framework/platform/db/DbFaultInjection.h"

#include "framework/platform/db/DbException.h"

#include <cassert>
#include <utility>

namespace {

thread_local bool t_bExempt = false;

} // namespace

CDbFaultInjection::CDbFaultInjection(int nth, QString sqlState) : m_nNth(nth), m_strSqlState(std::move(sqlState))
{
    Arm();
}

CDbFaultInjection::CDbFaultInjection(QString containing, QString sqlState)
    : m_strContaining(std::move(containing)), m_strSqlState(std::move(sqlState))
{
    Arm();
}

CDbFaultInjection::CDbFaultInjection(SFetch fetch, QString sqlState)
    : m_nNth(fetch.nth), m_strContaining(std::move(fetch.containing)), m_strSqlState(std::move(sqlState)),
      m_bFetch(true)
{
    Arm();
}

CDbFaultInjection::~CDbFaultInjection()
{
    CDbFaultInjection* self = this;
    s_pArmed.compare_exchange_strong(self, nullptr);
}

void CDbFaultInjection::Arm()
{
    [[maybe_unused]] CDbFaultInjection* previous = s_pArmed.exchange(this);
    assert(!previous && "one injected fault at a time");
}

void CDbFaultInjection::ExemptThisThread()
{
    t_bExempt = true;
}

void CDbFaultInjection::Check(const QString& sql)
{
    if (m_bFired || m_bFetch || t_bExempt)
        return;
    ++m_nSeen;
    // Without a text the count decides, from 1: an nth of 3 lets two statements through. With a
    // text the first match fires and m_nNth plays no part.
    const bool hit = m_strContaining.isEmpty() ? m_nSeen == m_nNth : sql.contains(m_strContaining, Qt::CaseInsensitive);
    if (hit)
        Fire(QStringLiteral("příkazu"), sql);
}

void CDbFaultInjection::CheckFetch(const QString& sql)
{
    if (m_bFired || !m_bFetch || t_bExempt || !sql.contains(m_strContaining, Qt::CaseInsensitive))
        return;
    // Only fetches of matching statements are counted here.
    if (++m_nSeen == m_nNth)
        Fire(QStringLiteral("čtení výsledku příkazu"), sql);
}

void CDbFaultInjection::Fire(const QString& what, const QString& sql)
{
    // Set before the throw, so that the rollback and cleanup that follow aren't hit again.
    m_bFired = true;
    throw CDBException(SqlReturn::Error, m_strSqlState, 0,
                       QStringLiteral("[QelZyr] Vložená chyba (%1) %2: %3").arg(m_strSqlState, what, sql));
}

void CDbFaultInjection::CheckCommit()
{
    // A fault chosen by number passes over commits, which therefore don't shift its count.
    if (!m_strContaining.isEmpty())
        Check(QStringLiteral("COMMIT"));
}
