#include "framework/data/recordset/ZyrUniqFilter.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Equal status and, for valid dates, less than half a second apart.
bool IsEmptyDate(const CZyrDateTime& date)
{
    const CZyrDateTime empty = CZyrDateTime::NullDate();
    if (date.GetStatus() != empty.GetStatus())
        return false;
    return date.GetStatus() != COleDateTime::valid || std::abs(date.m_dt - empty.m_dt) * 86400.0 < 0.5;
}

QString IsNullTerm(const QString& column)
{
    return column + QStringLiteral(" IS NULL");
}

bool IsPlainName(const QString& column)
{
    return !column.isEmpty() && std::all_of(column.begin(), column.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

} // namespace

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

long CZyrUniqFilter::LongValue(const long* member, const QString& column) const
{
    if (!m_pRecordset || !m_pRecordset->IsCollectingUnique())
        return *member;
    const CZyrColumnValue* item = Item(column, true);
    return item ? CZyrRecordset::TextToLong(item->value) : kPseudoNullLong;
}

QString CZyrUniqFilter::TextValue(const QString* member, const QString& column) const
{
    const CZyrColumnValue* item = Item(column, false);
    return item ? item->value : *member;
}

void CZyrUniqFilter::Append(const QString& term, bool counts, const QString& column, const QString& value,
                            const QString& boundTerm)
{
    if (counts) {
        m_bAllEmpty = false;
        m_described.push_back({.column = column, .text = value});
    }
    if (!m_strCondition.isEmpty()) {
        m_strCondition += QStringLiteral(" AND ");
        m_strBound += QStringLiteral(" AND ");
    }
    m_strCondition += term;
    m_strBound += boundTerm.isEmpty() ? term : boundTerm;
}

void CZyrUniqFilter::AppendText(const QString& column, const QString& text, bool counts)
{
    // As SqlTextEquals compares, the text a marker.
    Append(SqlTextEquals(column, text), counts, column, text,
           SqlUpper(column) + QStringLiteral(" = ") + SqlUpper(QStringLiteral("?")));
    m_boundValues.push_back(text);
    NoteText(column, text);
}

void CZyrUniqFilter::NoteKeyTerm(const QString& term, const QString& column, long value)
{
    if (!m_texts.empty())
        BreakTextMatch();
    m_lastKey = CZyrTableMemo::SParent{.column = column, .key = value};
    m_nLastKeyTerm = m_keyTerms.size();
    ++m_nNumberedKeyTerms;
    m_keyTerms << term;
}

void CZyrUniqFilter::NoteText(const QString& column, const QString& text)
{
    if (!IsPlainName(column))
        BreakTextMatch();
    m_texts.push_back(STextTerm{.column = column, .text = text});
}

void CZyrUniqFilter::NoteNullTerm(const QString& column)
{
    // The term holds no value: the memo's condition may take it whatever terms came before.
    if (IsPlainName(column))
        m_keyTerms << IsNullTerm(column);
    else
        BreakTextMatch();
}

std::optional<CZyrUniqFilter::STextMatch> CZyrUniqFilter::GetTextMatch() const
{
    if (m_bAllEmpty || !m_bMatchShape || m_texts.empty() || m_keyTerms.isEmpty())
        return std::nullopt;
    if (m_nNumberedKeyTerms < 2)
        return STextMatch{.within = m_keyTerms.join(QStringLiteral(" AND ")), .texts = m_texts};
    QStringList within = m_keyTerms;
    within.removeAt(m_nLastKeyTerm);
    return STextMatch{.within = within.join(QStringLiteral(" AND ")), .texts = m_texts, .parent = m_lastKey};
}

void CZyrUniqFilter::AddLong(long* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    const bool present = value != kPseudoNullLong;
    const QString term = present ? column + QLatin1Char('=') + QString::number(value) : IsNullTerm(column);
    Append(term, present && !(contextOnly && !counts), column, QString::number(value));
    if (present && IsPlainName(column))
        NoteKeyTerm(term, column, value);
    else
        BreakTextMatch();
}

void CZyrUniqFilter::AddKey(long* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    const bool present = value != kPseudoNullLong && value != 0;
    const QString term =
        value != kPseudoNullLong ? column + QLatin1Char('=') + QString::number(value) : IsNullTerm(column);
    Append(term, present && !(contextOnly && !counts), column);
    if (value != kPseudoNullLong && IsPlainName(column))
        NoteKeyTerm(term, column, value);
    else
        BreakTextMatch();
}

void CZyrUniqFilter::AddLongZeroIsNull(long* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const long value = LongValue(member, column);
    const bool present = value != kPseudoNullLong && value != 0;
    const QString term =
        present ? column + QLatin1Char('=') + QString::number(value)
                : QLatin1Char('(') + IsNullTerm(column) + QStringLiteral(" OR ") + column + QStringLiteral("=0)");
    Append(term, present, column);
    if (present && IsPlainName(column))
        NoteKeyTerm(term, column, value);
    else
        BreakTextMatch();
}

void CZyrUniqFilter::AddText(QString* member, const QString& column, bool contextOnly, bool counts)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const QString value = TextValue(member, column);
    const bool counting = !value.isEmpty() && !(contextOnly && !counts);
    if (value.isEmpty()) {
        Append(IsNullTerm(column), counting, column, value);
        NoteNullTerm(column);
    } else {
        AppendText(column, value, counting);
    }
}

void CZyrUniqFilter::AddValue(QString* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    const QString value = TextValue(member, column);
    Append(value.isEmpty() ? IsNullTerm(column) : column + QLatin1Char('=') + SqlNumberText(value), !value.isEmpty(),
           column, value);
    BreakTextMatch();
}

void CZyrUniqFilter::AddDate(CZyrDateTime* member, const QString& column)
{
    m_members.push_back(member);
    if (column.isEmpty())
        return;
    CZyrDateTime value = *member;
    if (m_pRecordset && m_pRecordset->IsCollectingUnique()) {
        value = CZyrDateTime::NullDate();
        if (const CZyrColumnValue* item = Item(column, true))
            value.ParseLocaleText(item->value);
    }
    const bool present = !IsEmptyDate(value);
    Append(present ? column + QLatin1Char('=') + value.GetSqlDate() : IsNullTerm(column), present, column,
           present ? value.Format(true) : QString());
    BreakTextMatch();
}

QString CZyrUniqFilter::GetCondition()
{
    if (m_bAllEmpty)
        m_strCondition.clear();
    return m_strCondition;
}

QString CZyrUniqFilter::GetBoundCondition(std::vector<QString>& values) const
{
    if (m_bAllEmpty)
        return QString();
    values.insert(values.end(), m_boundValues.begin(), m_boundValues.end());
    return m_strBound;
}

QString CZyrUniqFilter::GetDescription() const
{
    if (m_bAllEmpty)
        return QString();
    QStringList description;
    for (const auto& [column, value] : m_described) {
        const QString caption = m_pRecordset ? m_pRecordset->GetColumnCaption(column) : column;
        description << (value.isEmpty() ? caption : caption + QStringLiteral(" = ") + ZyrQuotedValue(value));
    }
    return description.join(QStringLiteral(", "));
}

bool CZyrUniqFilter::ContainsMember(const void* member) const
{
    return std::find(m_members.begin(), m_members.end(), member) != m_members.end();
}
