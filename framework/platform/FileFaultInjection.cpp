/*
 * Keeps the one armed fault in a static pointer that the constructor sets and the destructor
 * clears; Check counts the calls whose path matches.
 */
#include "framework/platform/FileFaultInjection.h"

#include <cassert>
#include <utility>

CFileFaultInjection::CFileFaultInjection(QString containing, int nth, int error)
    : m_strContaining(std::move(containing)), m_nNth(nth), m_nError(error)
{
    [[maybe_unused]] CFileFaultInjection* previous = s_pArmed.exchange(this);
    assert(!previous && "one injected file fault at a time");
}

CFileFaultInjection::~CFileFaultInjection()
{
    CFileFaultInjection* self = this;
    s_pArmed.compare_exchange_strong(self, nullptr);
}

int CFileFaultInjection::Check(const QString& path)
{
    if (!path.contains(m_strContaining))
        return 0;
    // With nth 3, two matching calls give 0; the third and later ones give the error.
    if (!m_bFired && ++m_nSeen < m_nNth)
        return 0;
    m_bFired = true;
    return m_nError;
}
