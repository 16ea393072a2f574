#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The bytes of shape records by record index, each record held once: the bytes lie one after the
// other in a few large blocks (one for each job that read them), and a record is found by its
// block, offset and length. Stored bytes never move, so a record's view lasts as long as the store.
class CShpRecordBytes
{
public:
    explicit CShpRecordBytes(int first = 0) : m_nFirst(first) {}

    bool IsEmpty() const { return m_nCount == 0; }
    size_t GetCount() const { return m_nCount; }
    // The record's bytes; a null view when it is not held. Inline: a click walks every record.
    QByteArrayView Find(int i) const
    {
        const qsizetype k = qsizetype(i) - m_nFirst;
        if (k < 0 || k >= qsizetype(m_places.size()) || !m_places[size_t(k)].nBlock)
            return {};
        const SPlace& place = m_places[size_t(k)];
        return {m_blocks[place.nBlock - 1].constData() + place.nOffset, qsizetype(place.nLength)};
    }
    // Room for the records [first, last) and for bytes more of them, so that they go into one block.
    void Reserve(int last, qint64 bytes);
    // Copies the record in; a record held already keeps its first bytes.
    void Put(int i, QByteArrayView bytes);
    // Takes over the other store's blocks and records without copying their bytes; the other is
    // left empty.
    void MergeFrom(CShpRecordBytes& other);

private:
    struct SPlace
    {
        // 0 when the record is not held, else its block's index + 1.
        quint32 nBlock = 0;
        quint32 nOffset = 0;
        quint32 nLength = 0;
    };

    int m_nFirst;
    size_t m_nCount = 0;
    std::vector<QByteArray> m_blocks;
    std::vector<SPlace> m_places;
};
