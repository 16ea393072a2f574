/*
 * Arms one object at a time through a shared atomic pointer, then counts the matching texts typed
 * until the chosen one raises an error.
 */
#include "framework/office/WordFaultInjection.h"

#include "framework/office/ZyrMsWord.h"

#include <cassert>
#include <utility>

CWordFaultInjection::CWordFaultInjection(QString containing, int nth)
    : m_strContaining(std::move(containing)), m_nNth(nth)
{
    [[maybe_unused]] CWordFaultInjection* previous = s_pArmed.exchange(this);
    assert(!previous && "one injected office fault at a time");
}

CWordFaultInjection::~CWordFaultInjection()
{
    CWordFaultInjection* self = this;
    s_pArmed.compare_exchange_strong(self, nullptr);
}

void CWordFaultInjection::Check(const QString& text)
{
    // With m_nNth = 2 the first match raises m_nSeen to 1 and returns, the second throws.
    if (m_bFired || !text.contains(m_strContaining) || ++m_nSeen < m_nNth)
        return;
    m_bFired = true;
    throw CZyrComError(kZyrErrorFail, QStringLiteral("Text nelze do dokumentu zapsat."));
}
