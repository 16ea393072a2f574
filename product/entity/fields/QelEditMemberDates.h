#pragma once

#include "framework/ui/controls/ZyrEditDate.h"
#include "product/entity/fields/QelEditMember.h"

// The date and time fields of the start and end of a task, a stock document or an event
// solution. A date field and a time field edit the two halves of one column and know each other
// as partners. Leaving a field refuses a value that would put the start after the end, a task
// before the start of its measure, or a time without a date; the values are compared with what
// the record holds, so a range is tested from whichever side is edited last. An empty start or
// end takes no part in the comparisons.

// A form that recomputes its times when one of its date fields has taken a value.
class CQelTaskTimes
{
public:
    virtual ~CQelTaskTimes() = default;
    virtual void RefreshTimes() = 0;
};

class CDatHodDt;

// The date half of a start or end; on a task it may not precede its measure's start.
class CDatDt : public CZyrEditDateDateOnly
{
public:
    explicit CDatDt(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    bool CommitValue() override;
    bool CanCommit() override;

    CDatHodDt* m_pPartner = nullptr;

protected:
    const SQelEditSpec& m_spec;
};

// The time half of a start or end: it needs its date first, and on a task it may not precede
// its measure's start.
class CDatHodDt : public CZyrEditDateTimeOnly
{
public:
    explicit CDatHodDt(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    bool CommitValue() override;
    bool CanCommit() override;

    CDatDt* m_pPartner = nullptr;

protected:
    const SQelEditSpec& m_spec;
};

// A date half of a range: a start not after the end, an end not before the start; on a stock
// document also with the partner's time.
class CQelRangeDate : public CDatDt
{
public:
    static constexpr unsigned kStart = SQelEditSpec::kClassFlags; // the half of the start, else of the end
    using CDatDt::CDatDt;
    bool CommitValue() override;

private:
    bool IsStart() const { return m_spec.flags & kStart; }
};

// A time half of a range: with its date, a start not after the end, an end not before the start.
class CQelRangeTime : public CDatHodDt
{
public:
    using CDatHodDt::CDatHodDt;
    bool CommitValue() override;

private:
    bool IsStart() const { return m_spec.flags & CQelRangeDate::kStart; }
};

namespace QelEditSpecs {
// Any date or time half of a column the form names.
extern const E Dat;
extern const E DatHod;
extern const E DatZac;
extern const E DatKon;
extern const E DatZacRes;
extern const E DatGps;
extern const E DatZacHod;
extern const E DatKonHod;
extern const E DatZacResHod;
} // namespace QelEditSpecs
