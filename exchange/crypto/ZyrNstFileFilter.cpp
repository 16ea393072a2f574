#include "exchange/crypto/ZyrNstFileFilter.h"

#include "framework/util/ZyrProgressCallback.h"

#include <stdexcept>

CZyrNstFileFilter::CZyrNstFileFilter(qint64 dropBytes, CryptoPP::BufferedTransformation* next) : m_nDrop(dropBytes)
{
    Detach(next);
}

size_t CZyrNstFileFilter::Put2(const CryptoPP::byte* begin, size_t length, int messageEnd, bool blocking)
{
    m_nSeen += qint64(length);
    const size_t dropped = size_t(std::min<qint64>(m_nDrop - m_nDropped, qint64(length)));
    m_nDropped += qint64(dropped);
    if (length > dropped || messageEnd)
        AttachedTransformation()->Put2(begin + dropped, length - dropped, messageEnd, blocking);
    if (m_pProgress && m_nStep != 0 && m_nSeen >= m_nStep) {
        m_pProgress->StepIt();
        m_nSeen -= m_nStep;
        if (m_pProgress->TakeCancel())
            throw std::logic_error(kCancelled);
    }
    return 0;
}
