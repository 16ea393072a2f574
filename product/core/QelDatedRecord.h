#pragma once

#include "framework/util/ZyrDateTime.h"

// A record whose start and end bound each other while their date and time fields are edited;
// the NULL date stands for an empty value.
class CQelDatedRecord
{
public:
    virtual ~CQelDatedRecord() = default;

    virtual CZyrDateTime GetRangeStart() const = 0;
    virtual CZyrDateTime GetRangeEnd() const = 0;
    // The earliest value its dates may take (a task's measure's start); the NULL date for none.
    virtual CZyrDateTime GetEarliestDate() const { return CZyrDateTime::NullDate(); }
    // Whether a date field compares the start and end with their times as well.
    virtual bool IsRangeWithTimes() const { return false; }
};
