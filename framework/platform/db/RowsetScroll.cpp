/*
 * Works out the new rowset start from the old one by arithmetic alone, then brings it into the
 * range 0 to resultRows + 1.
 */
#include "framework/platform/db/RowsetScroll.h"

qint64 ScrolledRowsetStart(FetchOrientation orientation, qint64 offset, qint64 current, qint64 rowsetSize,
                           qint64 resultRows)
{
    const qint64 afterEnd = resultRows + 1;
    qint64 start = 0;
    switch (orientation) {
    case FetchOrientation::Next:
        start = current <= 0 ? 1 : (current >= afterEnd ? afterEnd : current + rowsetSize);
        break;
    case FetchOrientation::Prior:
        // With 10 rows and a rowset of 3, Prior from 11 gives 8, from 2 gives 1 and from 1 gives
        // 0.
        if (current >= afterEnd)
            start = qMax<qint64>(1, resultRows - rowsetSize + 1);
        else
            start = current <= 1 ? 0 : qMax<qint64>(1, current - rowsetSize);
        break;
    case FetchOrientation::First:
        start = 1;
        break;
    case FetchOrientation::Last:
        start = qMax<qint64>(1, resultRows - rowsetSize + 1);
        break;
    case FetchOrientation::Absolute:
        // With 10 rows, -1 gives 10, while -12 gives -1, which becomes 0 below.
        start = offset >= 0 ? offset : resultRows + offset + 1;
        break;
    case FetchOrientation::Relative:
        start = current + offset;
        break;
    }
    if (start < 1 || resultRows == 0)
        return 0;
    return qMin(start, afterEnd);
}
