/*
 * Stores records by appending their bytes to the last block and noting block, offset and length in
 * a place indexed by the record's number less the store's first index. Reserve only prepares
 * capacity, so Put works without it. Put and MergeFrom both let the first holder of a record win.
 */
#include "mapengine/shapefiles/ShpRecordBytes.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype kSmallestBlock = 4096;
// Offsets and lengths are kept as quint32, so a block must not outgrow what they can address.
constexpr qint64 kLargestBlock = std::numeric_limits<quint32>::max();

} // namespace

void CShpRecordBytes::Reserve(int last, qint64 bytes)
{
    m_places.reserve(size_t(std::max(0, last - m_nFirst)));
    const bool fits = !m_blocks.empty() && m_blocks.back().capacity() - m_blocks.back().size() >= bytes;
    if (bytes > 0 && !fits) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(qsizetype(std::min(bytes, kLargestBlock)));
    }
}

void CShpRecordBytes::Put(int i, QByteArrayView bytes)
{
    const size_t k = size_t(i - m_nFirst);
    if (k >= m_places.size())
        m_places.resize(k + 1);
    SPlace& place = m_places[k];
    if (place.nBlock)
        return;
    // A full block is never grown: the views of its records must stay where they are.
    const qsizetype size = bytes.size();
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < size ||
        m_blocks.back().size() + size > kLargestBlock) {
        const qsizetype previous = m_blocks.empty() ? 0 : m_blocks.back().capacity();
        m_blocks.emplace_back();
        // Without Reserve, a first record of 100 bytes reserves 4096; a later one of 10000 bytes
        // does not fit and gets a new block of at least 10000.
        m_blocks.back().reserve(std::max({size, previous, kSmallestBlock}));
    }
    QByteArray& block = m_blocks.back();
    place = {.nBlock = quint32(m_blocks.size()), .nOffset = quint32(block.size()), .nLength = quint32(size)};
    block.append(bytes);
    ++m_nCount;
}

void CShpRecordBytes::MergeFrom(CShpRecordBytes& other)
{
    const auto shift = quint32(m_blocks.size());
    for (QByteArray& block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    const size_t start = size_t(other.m_nFirst - m_nFirst);
    if (start + other.m_places.size() > m_places.size())
        m_places.resize(start + other.m_places.size());
    for (size_t k = 0; k < other.m_places.size(); ++k) {
        SPlace& place = m_places[start + k];
        if (!other.m_places[k].nBlock || place.nBlock)
            continue;
        place = other.m_places[k];
        // Block numbers are index + 1: with two blocks already here, the other store's block 1
        // becomes 3, found at index 2.
        place.nBlock += shift;
        ++m_nCount;
    }
    other = CShpRecordBytes(other.m_nFirst);
}
