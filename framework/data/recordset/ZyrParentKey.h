#pragma once

#include <QString>

// A term "column = key" of a parent's key: a run's memo of the table answers every parent from
// one read of the rows of all of them, instead of a read and an entry per parent.
struct CZyrParentKey
{
    QString column;
    long key = 0;
};
