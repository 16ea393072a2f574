#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEditDate.h"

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
    using CZyrEditDateDateOnly::CZyrEditDateDateOnly;
    bool CommitValue() override;
    bool CanCommit() override;

    CDatHodDt* m_pPartner = nullptr;
};

// The time half of a start or end: it needs its date first, and on a task it may not precede
// its measure's start.
class CDatHodDt : public CZyrEditDateTimeOnly
{
public:
    using CZyrEditDateTimeOnly::CZyrEditDateTimeOnly;
    bool CommitValue() override;
    bool CanCommit() override;

    CDatDt* m_pPartner = nullptr;
};

namespace QelEditSpecs {
inline constexpr E DatZac{"DatZac", 4089, "Datum začátku"};
inline constexpr E DatKon{"DatKon", 4073, "Datum konce"};
inline constexpr E DatZacRes{"DatZacRes", 5124, "Datum začátku řešení"};
inline constexpr E DatGps{"DatPozice", 4128, "Datum posledního přečtení GPS"};
inline constexpr E DatZacHod{"DatZac", 4091, "Čas začátku"};
inline constexpr E DatKonHod{"DatKon", 4075, "Čas konce"};
inline constexpr E DatZacResHod{"DatZacRes", 5123, "Čas začátku řešení"};
} // namespace QelEditSpecs

// A date half of a range: a start not after the end, an end not before the start; on a stock
// document also with the partner's time.
template <const SQelEditSpec& S, bool Start> class CQelRangeDateOf : public CQelEditOf<S, CDatDt>
{
public:
    using CQelEditOf<S, CDatDt>::CQelEditOf;
    bool CommitValue() override;
};

// A time half of a range: with its date, a start not after the end, an end not before the start.
template <const SQelEditSpec& S, bool Start> class CQelRangeTimeOf : public CQelEditOf<S, CDatHodDt>
{
public:
    using CQelEditOf<S, CDatHodDt>::CQelEditOf;
    bool CommitValue() override;
};

using CDatZacDt = CQelRangeDateOf<QelEditSpecs::DatZac, true>;
using CDatKonDt = CQelRangeDateOf<QelEditSpecs::DatKon, false>;
using CDatZacHodDt = CQelRangeTimeOf<QelEditSpecs::DatZacHod, true>;
using CDatKonHodDt = CQelRangeTimeOf<QelEditSpecs::DatKonHod, false>;
using CDatZacResDt = CQelEditOf<QelEditSpecs::DatZacRes, CDatDt>;
using CDatGpsDt = CQelEditOf<QelEditSpecs::DatGps, CDatDt>;
using CDatZacResHodDt = CQelEditOf<QelEditSpecs::DatZacResHod, CDatHodDt>;
