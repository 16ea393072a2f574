/*
 * Checks date and time fields as they commit, against the range and the earliest date that the
 * edited record reports. Each CommitValue lets its base class accept the text first, then tests
 * the measure's start, then the opposite end of the range; the first failure shows one warning and
 * returns false. A time field borrows the date from its partner, so the combined tests need that
 * link. CanCommit afterwards lets a form that supports it recompute its times.
 */
#include "product/entity/fields/QelEditMemberDates.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/QelDatedRecord.h"
#include "product/entity/QelEntityCaptionIds.h"

#include <optional>

namespace {

// Gives null for a null recordset or one that is not a dated record; the checks below then let the
// value pass.
const CQelDatedRecord* DatedOf(CZyrRecordset* pSet)
{
    return dynamic_cast<const CQelDatedRecord*>(pSet);
}

// The texts joined with a blank as one value; none when a text is empty or the whole is no date.
std::optional<CZyrDateTime> ValueOf(const QString& date, const QString& time = QString())
{
    // "1.2.2024" and "8:30" are parsed as "1.2.2024 8:30"; with an empty time the date is parsed
    // alone.
    const QString text = time.isEmpty() ? date : date + QLatin1Char(' ') + time;
    CZyrDateTime value;
    if (date.isEmpty() || !value.ParseText(text))
        return std::nullopt;
    return value;
}

// The value of a date half and a time half, none without both.
std::optional<CZyrDateTime> CombinedOf(const QString& date, const QString& time)
{
    // Stricter than ValueOf: a missing time gives no value instead of a bare date, so an
    // incomplete pair is not compared.
    return date.isEmpty() || time.isEmpty() ? std::nullopt : ValueOf(date, time);
}

CZyrDateTime DateOf(const CZyrDateTime& value)
{
    return CZyrDateTime(value.GetYear(), value.GetMonth(), value.GetDay());
}

// Returning false lets a check warn and refuse in one statement.
bool Refuse(const QString& message)
{
    ZyrWarn(message);
    return false;
}

// A start not after the end, an end not before the start, as dates or as dates and times.
bool WithinRange(bool bStart, const CQelDatedRecord* record, const std::optional<CZyrDateTime>& value, bool bDates)
{
    if (!record || !value)
        return true;
    // The limit is the opposite end: a start is held against the recorded end, an end against the
    // recorded start. Equal values pass. A start of 9 May 14:00 against an end of 9 May 8:00
    // passes as dates, since both become 9 May, but is refused with times.
    const CZyrDateTime limit = bStart ? record->GetRangeEnd() : record->GetRangeStart();
    if (limit.IsNullDate())
        return true;
    const CZyrDateTime typed = bDates ? DateOf(*value) : *value;
    const CZyrDateTime other = bDates ? DateOf(limit) : limit;
    if (bStart && typed > other)
        return Refuse(bDates ? QStringLiteral("Datum začátku nesmí být větší než datum konce !")
                             : QStringLiteral("Datum a čas začátku nesmí být větší než datum a čas konce !"));
    if (!bStart && typed < other)
        return Refuse(bDates ? QStringLiteral("Datum konce nesmí být menší než datum začátku !")
                             : QStringLiteral("Datum a čas konce nesmí být menší než datum a čas začátku !"));
    return true;
}

// A task's value not before its measure's start, as a date or as a date and time.
bool AfterMeasureStart(const CQelDatedRecord* record, const std::optional<CZyrDateTime>& value, bool bDate)
{
    // A missing record is treated like a record without an earliest date: nothing is limited.
    const CZyrDateTime earliest = record ? record->GetEarliestDate() : CZyrDateTime::NullDate();
    if (!value || earliest.IsNullDate())
        return true;
    // As dates, 9 May 7:00 is accepted for a measure starting on 9 May 8:00; with times it is
    // refused.
    if (bDate ? DateOf(*value) >= DateOf(earliest) : *value >= earliest)
        return true;
    const QString start = QLatin1Char('\'') + earliest.Format() + QLatin1Char('\'');
    return Refuse(bDate ? QStringLiteral("Datum nesmí být menší než začátek opatření, tedy než: ") + start
                        : QStringLiteral("Datum a čas nesmí být menší než začátek opatření, tedy než: ") + start);
}

void RefreshTaskTimes(QWidget* pParent)
{
    // A parent that is null or does not implement CQelTaskTimes is skipped.
    if (auto* form = dynamic_cast<CQelTaskTimes*>(pParent))
        form->RefreshTimes();
}

} // namespace

CDatDt::CDatDt(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CZyrEditDateDateOnly(QelMemberColumn(spec, column), parent), m_spec(spec)
{
    QelApplyEditSpec(*this, spec);
}

bool CDatDt::CommitValue()
{
    // Compares dates alone; the time of day is tested when the time half commits.
    return CZyrEditDateDateOnly::CommitValue() && AfterMeasureStart(DatedOf(GetRecordset()), ValueOf(text()), true);
}

bool CDatDt::CanCommit()
{
    if (!CZyrEditDateDateOnly::CanCommit())
        return false;
    // Reached only after the base class agrees, so a refused value does not recompute the form's
    // times.
    RefreshTaskTimes(GetParentWindow());
    return true;
}

CDatHodDt::CDatHodDt(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CZyrEditDateTimeOnly(QelMemberColumn(spec, column), parent), m_spec(spec)
{
    QelApplyEditSpec(*this, spec);
}

bool CDatHodDt::CommitValue()
{
    if (!CZyrEditDateTimeOnly::CommitValue())
        return false;
    const CQelDatedRecord* record = DatedOf(GetRecordset());
    // Without a dated record or a linked date half, the base class's verdict is final.
    if (!record || !m_pPartner)
        return true;
    // The time is cleared before the warning appears, so the field is already empty when the user
    // returns to it.
    if (!text().isEmpty() && m_pPartner->text().isEmpty()) {
        setText(QString());
        return Refuse(QStringLiteral("Před zadáním času nejdříve zadejte datum !"));
    }
    // An emptied time gives no combined value and therefore passes.
    return AfterMeasureStart(record, CombinedOf(m_pPartner->text(), text()), false);
}

bool CDatHodDt::CanCommit()
{
    if (!CZyrEditDateTimeOnly::CanCommit())
        return false;
    RefreshTaskTimes(GetParentWindow());
    return true;
}

bool CQelRangeDate::CommitValue()
{
    if (!CDatDt::CommitValue())
        return false;
    const CQelDatedRecord* record = DatedOf(GetRecordset());
    // Dates are compared first, so a wrong day gets the message about dates. Only then, for a
    // record whose range has times and with a partner set, is the pair compared: a start of 9 May
    // 14:00 with an end of 9 May 8:00 passes the first test and fails the second.
    return WithinRange(IsStart(), record, ValueOf(text()), true) &&
           (!record || !record->IsRangeWithTimes() || !m_pPartner ||
            WithinRange(IsStart(), record, CombinedOf(text(), m_pPartner->text()), false));
}

bool CQelRangeTime::CommitValue()
{
    // The base check runs first, so a time without its date is refused before the range is looked
    // at. Unlike the date half, this does not ask IsRangeWithTimes.
    return CDatHodDt::CommitValue() && (!m_pPartner || WithinRange(IsStart(), DatedOf(GetRecordset()),
                                                                   CombinedOf(m_pPartner->text(), text()), false));
}

namespace QelEditSpecs {
// The two general halves name no column, so the creator passes one to QelNewMember.
constexpr E Dat{.create = QelEditOf<CDatDt>};
constexpr E DatHod{.create = QelEditOf<CDatHodDt>};
// Shares its column with DatZacHod, each editing one half. The specs do not link the two: until
// m_pPartner is set, the combined tests are skipped.
constexpr E DatZac{.column = "DatZac",
                   .captionId = kCapDatumZacatku,
                   .flags = CQelRangeDate::kStart,
                   .create = QelEditOf<CQelRangeDate>};
// Without kStart the field counts as the end of the range and is held against the start.
constexpr E DatKon{.column = "DatKon", .captionId = kCapDatumKonce, .create = QelEditOf<CQelRangeDate>};
// Built as a plain CDatDt, so it is tested against the measure's start but not against the range.
constexpr E DatZacRes{.column = "DatZacRes", .captionId = kCapDatumZacRes, .create = QelEditOf<CDatDt>};
constexpr E DatGps{.column = "DatPozice", .captionId = kCapDatPozice, .create = QelEditOf<CDatDt>};
constexpr E DatZacHod{.column = "DatZac",
                      .captionId = kCapCasZacatku,
                      .flags = CQelRangeDate::kStart,
                      .create = QelEditOf<CQelRangeTime>};
constexpr E DatKonHod{.column = "DatKon", .captionId = kCapCasKonce, .create = QelEditOf<CQelRangeTime>};
constexpr E DatZacResHod{.column = "DatZacRes", .captionId = kCapCasZacRes, .create = QelEditOf<CDatHodDt>};
} // namespace QelEditSpecs
