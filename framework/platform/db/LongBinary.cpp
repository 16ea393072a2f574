/*
 * Keeps bytes; empty input becomes a null array, making HasBlock false.
 */
#include "framework/platform/db/LongBinary.h"

void CLongBinary::SetData(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        Free();
        return;
    }
    m_block = bytes;
}

void CLongBinary::Free()
{
    m_block = QByteArray();
}
