#pragma once

#include <QByteArray>

// Stand-in for a long-binary field value: the block of bytes a global memory handle held and
// its length. Length 0 means no content, and then there is no block.
class CLongBinary
{
public:
    CLongBinary() = default;

    qsizetype GetLength() const { return m_block.size(); }
    bool HasBlock() const { return !m_block.isNull(); }
    const QByteArray& GetData() const { return m_block; }

    // Takes the bytes as the new block; an empty array leaves the field without content.
    void SetData(const QByteArray& bytes);
    void Free();

private:
    QByteArray m_block;
};
