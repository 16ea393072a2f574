/*
 * Builds the condition that finds rows holding the same unique values as a record, as plain SQL,
 * as SQL with markers for its texts, and as a split form a table memo can answer. The Add methods
 * take each value from the member or from the recordset's collected values, and store it as a term
 * and, where it counts, for the description. Nothing is rendered until a condition or match is
 * first asked for, and then once, so all terms must be added before that. Until some value counts,
 * conditions and description are empty and there is no match.
 */
#include "framework/data/recordset/ZyrUniqFilter.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Equal status and, for valid dates, less than half a second apart.
bool IsEmptyDate(const CZyrDateTime& date)
{
    const CZyrDateTime empty = CZyrDateTime::NullDate();
    if (date.GetStatus() != empty.GetStatus())
        return false;
    // The difference is in days, so 86400 turns it into seconds: 0.000001 day is 0.0864 s and
    // still counts as empty.
    return date.GetStatus() != COleDateTime::valid || std::abs(date.m_dt - empty.m_dt) * 86400.0 < 0.5;
}

QString IsNullTerm(const QString& column)
{
    return column + QStringLiteral(" IS NULL");
}

// ASCII letters, digits and underscores only. A qualified name such as "Org.nUzlu" fails on its
// dot, and an empty name fails too.
bool IsPlainName(const QString& column)
{
    return !column.isEmpty() && std::all_of(column.begin(), column.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

} // namespace

// The name must match exactly, case included. With nonEmpty an empty item is passed over and a
// later one of the same name may still answer. The pointer leads into the recordset's own values,
// so it must not outlive them.
const CZyrColumnValue* CZyrUniqFilter::Item(const QString& column, bool nonEmpty) const
{
    const CZyrColumnValues* values = m_pRecordset ? m_pRecordset->GetUniqueValues() : nullptr;
    if (!values)
        return nullptr;
    for (const CZyrColumnValue& item : *values) {
        if (item.name == column && (!nonEmpty || !item.value.isEmpty()))
            return &item;
    }
    return nullptr;
}

// While unique values are collected the member is not consulted: a column with no collected value,
// or an empty one, reads as NULL.
long CZyrUniqFilter::LongValue(const long* member, const QString& column) const
{
    if (!m_pRecordset || !m_pRecordset->IsCollectingUnique())
        return *member;
    const CZyrColumnValue* item = Item(column, true);
    return item ? CZyrRecordset::TextToLong(item->value) : kPseudoNullLong;
}

// Unlike LongValue, a column without a collected item falls back to the member, while an item
// collected as empty overrides it.
QString CZyrUniqFilter::TextValue(const QString* member, const QString& column) const
{
    const CZyrColumnValue* item = Item(column, false);
    return item ? item->value : *member;
}

void CZyrUniqFilter::Count(bool counts, const QString& column, const QString& value, bool key)
{
    if (!counts)
        return;
    m_bAllEmpty = false;
    m_described.push_back({.column = column, .value = value, .key = key});
}

// Both forms grow in step, so one emptiness test decides the AND for both. A term without a marker
// goes into the bound form as it is.
void CZyrUniqFilter::Append(const QString& term, const QString& boundTerm) const
{
    if (!m_strCondition.isEmpty()) {
        m_strCondition += QStringLiteral(" AND ");
        m_strBound += QStringLiteral(" AND ");
    }
    m_strCondition += term;
    m_strBound += boundTerm.isEmpty() ? term : boundTerm;
}

void CZyrUniqFilter::AppendText(const QString& column, const QString& text) const
{
    // As SqlTextEquals compares, the text a marker.
    static const QString marker = QStringLiteral(" = ") + SqlUpper(QStringLiteral("?"));
    Append(SqlTextEquals(column, text), SqlUpper(column) + marker);
    // Values are stored in the order their markers are appended; binding relies on that.
    m_boundValues.push_back(text);
    NoteText(column, text);
}

bool CZyrUniqFilter::IsWholeNumberColumn(const QString& column) const
{
    if (!m_pRecordset)
        return false;
    const std::vector<CZyrColumn>& columns = m_pRecordset->GetColumns();
    return std::any_of(columns.begin(), columns.end(), [&column](const CZyrColumn& declared) {
        return declared.type == EZyrColumnType::Integer && declared.name.compare(column, Qt::CaseInsensitive) == 0;
    });
}

// Numbers before the first text join the key terms, and the last two of them are remembered with
// their positions so that GetTextMatch can lift them out. Numbers after a text are kept apart, as
// column and value.
void CZyrUniqFilter::NoteKeyTerm(const QString& term, const QString& column, long value) const
{
    if (!m_texts.empty()) {
        // A column of other numbers (a decimal the memo does not hold by its digits) is left to the
        // statement.
        if (IsWholeNumberColumn(column))
            m_numbers.push_back(CZyrParentKey{.column = column, .key = value});
        else
            BreakTextMatch();
        return;
    }
    m_previousKey = std::exchange(m_lastKey, CZyrParentKey{.column = column, .key = value});
    // The size before the append is the new term's index. NULL terms take places too but are not
    // numbered: nA=1, sB IS NULL, nC=3 gives last index 2, previous index 0 and two numbered
    // terms.
    m_nPreviousKeyTerm = std::exchange(m_nLastKeyTerm, m_keyTerms.size());
    ++m_nNumberedKeyTerms;
    m_keyTerms << term;
}

void CZyrUniqFilter::NoteText(const QString& column, const QString& text) const
{
    if (!IsPlainName(column))
        BreakTextMatch();
    m_texts.push_back(STextTerm{.column = column, .text = text});
}

void CZyrUniqFilter::NoteNullTerm(const QString& column) const
{
    // The term holds no value: the memo's condition may take it whatever terms came before.
    if (IsPlainName(column))
        m_keyTerms << IsNullTerm(column);
    else
        BreakTextMatch();
}

void CZyrUniqFilter::RenderTerm(const STerm& term) const
{
    const QString& column = term.column;
    const long value = term.number;
    switch (term.kind) {
    case ETerm::Number:
    case ETerm::LongZeroIsNull: {
        const bool zeroIsNull = term.kind == ETerm::LongZeroIsNull;
        const bool present = value != kPseudoNullLong && !(zeroIsNull && value == 0);
        const QString text = present      ? column + QLatin1Char('=') + QString::number(value)
                             : zeroIsNull ? QLatin1Char('(') + IsNullTerm(column) + QStringLiteral(" OR ") + column +
                                                QStringLiteral("=0)")
                                          : IsNullTerm(column);
        Append(text);
        if (present && IsPlainName(column))
            NoteKeyTerm(text, column, value);
        else
            BreakTextMatch();
        return;
    }
    case ETerm::Text:
        if (term.text.isEmpty()) {
            Append(IsNullTerm(column));
            NoteNullTerm(column);
        } else {
            AppendText(column, term.text);
        }
        return;
    case ETerm::Null:
        Append(IsNullTerm(column));
        NoteNullTerm(column);
        return;
    case ETerm::Made:
        Append(term.text);
        // The term is in the condition but in no part of the split match, so the flag tells the
        // match's user that the statement still has to compare it.
        m_bStatementCompares = true;
        return;
    }
}

void CZyrUniqFilter::Render() const
{
    if (m_bRendered)
        return;
    m_bRendered = true;
    for (const STerm& term : m_terms)
        RenderTerm(term);
}

std::optional<CZyrUniqFilter::STextMatch> CZyrUniqFilter::GetTextMatch() const
{
    if (m_bAllEmpty)
        return std::nullopt;
    Render();
    if (!m_bMatchShape || m_keyTerms.isEmpty())
        return std::nullopt;
    // Without a text the last number is what is looked up, and at least one other must remain as
    // the condition. From nA=1, nB=2, nC=3 come the condition "nA=1", the parent nB=2 and the
    // number nC=3; from the first two alone, the condition "nA=1" and the number nB=2.
    if (m_texts.empty()) {
        if (m_nNumberedKeyTerms < 2)
            return std::nullopt;
        QStringList within = m_keyTerms;
        within.removeAt(m_nLastKeyTerm);
        std::optional<CZyrParentKey> parent;
        if (m_nNumberedKeyTerms >= 3) {
            // The later index was removed first, so this earlier one still points at its term.
            within.removeAt(m_nPreviousKeyTerm);
            parent = m_previousKey;
        }
        return STextMatch{.within = within.join(QStringLiteral(" AND ")),
                          .texts = {},
                          .parent = parent,
                          .number = m_lastKey,
                          .statementCompares = m_bStatementCompares};
    }
    if (m_nNumberedKeyTerms < 2)
        return STextMatch{.within = m_keyTerms.join(QStringLiteral(" AND ")),
                          .texts = m_texts,
                          .numbers = m_numbers,
                          .statementCompares = m_bStatementCompares};
    // With a text the last numbered key becomes the parent: nA=1, nB=2 and a text give the
    // condition "nA=1" and the parent nB=2. Keeping the parent's value out of the condition lets
    // one memo entry serve many parents.
    QStringList within = m_keyTerms;
    within.removeAt(m_nLastKeyTerm);
    return STextMatch{.within = within.join(QStringLiteral(" AND ")),
                      .texts = m_texts,
                      .parent = m_lastKey,
                      .numbers = m_numbers,
                      .statementCompares = m_bStatementCompares};
}

// The term joins the condition whether or not it counts; a contextOnly value without counts merely
// cannot make the filter non-empty by itself. A member without a column is only remembered for
// ContainsMember.
void CZyrUniqFilter::AddLong(long* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    // The number's text only where a user may read it.
    if (value != kPseudoNullLong && !(contextOnly && !counts))
        Count(true, column, QString::number(value));
    m_terms.push_back({.kind = ETerm::Number, .column = column, .number = value});
}

void CZyrUniqFilter::AddKey(long* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    const bool present = value != kPseudoNullLong && value != 0;
    // Zero does not count here, though AddLong counts it. The key flag keeps the bare number out
    // of the description.
    Count(present && !(contextOnly && !counts), column, QString::number(value), true);
    m_terms.push_back({.kind = ETerm::Number, .column = column, .number = value});
}

void CZyrUniqFilter::AddLongZeroIsNull(long* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    Count(value != kPseudoNullLong && value != 0, column, QString::number(value), true);
    m_terms.push_back({.kind = ETerm::LongZeroIsNull, .column = column, .number = value});
}

void CZyrUniqFilter::AddText(QString* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const QString value = TextValue(member, column);
    Count(!value.isEmpty() && !(contextOnly && !counts), column, value);
    m_terms.push_back({.kind = ETerm::Text, .column = column, .text = value});
}

void CZyrUniqFilter::AddValue(QString* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const QString value = TextValue(member, column);
    Count(!value.isEmpty(), column, value);
    // An empty value becomes a NULL term, which the split match can carry; a number written as SQL
    // text is left to the statement.
    if (value.isEmpty())
        m_terms.push_back({.kind = ETerm::Null, .column = column});
    else
        m_terms.push_back(
            {.kind = ETerm::Made, .column = column, .text = column + QLatin1Char('=') + SqlNumberText(value)});
}

void CZyrUniqFilter::AddDate(CZyrDateTime* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    CZyrDateTime value = *member;
    if (m_pRecordset && m_pRecordset->IsCollectingUnique()) {
        // Starting from the null date makes a column without a collected value read as empty
        // instead of keeping the member's date. Only the copy changes.
        value = CZyrDateTime::NullDate();
        if (const CZyrColumnValue* item = Item(column, true))
            value.ParseLocaleText(item->value);
    }
    const bool present = !IsEmptyDate(value);
    Count(present, column, present ? value.Format(true) : QString());
    if (present)
        m_terms.push_back(
            {.kind = ETerm::Made, .column = column, .text = column + QLatin1Char('=') + value.GetSqlDate()});
    else
        m_terms.push_back({.kind = ETerm::Null, .column = column});
}

QString CZyrUniqFilter::GetCondition()
{
    if (m_bAllEmpty)
        return QString();
    Render();
    return m_strCondition;
}

// The texts are added after whatever the caller's list already holds, in marker order; a filter in
// which nothing counts leaves the list untouched.
QString CZyrUniqFilter::GetBoundCondition(std::vector<QString>& values) const
{
    if (m_bAllEmpty)
        return QString();
    Render();
    values.insert(values.end(), m_boundValues.begin(), m_boundValues.end());
    return m_strBound;
}

QString CZyrUniqFilter::GetDescription() const
{
    if (m_bAllEmpty)
        return QString();
    QStringList description;
    for (const SDescribed& term : m_described) {
        const QString caption = m_pRecordset ? m_pRecordset->GetColumnCaption(term.column) : term.column;
        const QString shown = m_pRecordset ? m_pRecordset->GetShownValue(term.column, term.value) : QString();
        // A key without a shown value is described by its caption alone, while other columns fall
        // back to their raw text.
        const QString value = shown.isEmpty() && !term.key ? term.value : shown;
        description << (value.isEmpty() ? caption : caption + QStringLiteral(" = ") + ZyrQuotedValue(value));
    }
    return description.join(QStringLiteral(", "));
}

// Compares addresses, not values, so the pointer must be to the very field that was added.
bool CZyrUniqFilter::ContainsMember(const void* member) const
{
    return std::find(m_members.begin(), m_members.end(), member) != m_members.end();
}
