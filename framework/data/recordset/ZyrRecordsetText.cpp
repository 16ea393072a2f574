#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "framework/util/ZyrNumber.h"

#include <algorithm>

namespace {

// A number as a database writes it: plain, or with an exponent.
bool IsNumberText(const QString& text)
{
    bool number = false;
    text.toDouble(&number);
    return number;
}

} // namespace

bool CZyrRecordset::TrimsTrailingZeros(int) const
{
    return m_bTrimZeros;
}

const CZyrShownColumn& CZyrRecordset::ShownColumnOf(int nIndex, int column, const CODBCFieldInfo& info) const
{
    std::vector<CZyrShownColumn>& shown = m_d->m_shownColumns;
    if (shown.size() <= size_t(column))
        shown.resize(size_t(column) + 1);
    CZyrShownColumn& entry = shown[size_t(column)];
    if (entry.known)
        return entry;
    entry.known = true;
    entry.decimals = DeclaredDecimals(info.m_strName);
    // A date that a joined detail or lookup fetches, by its name or under the joined source, shows as that
    // recordset shows its own dates. PostgreSQL names the result's columns in lower case.
    const auto declares = [&](const CZyrRecordset& recordset) {
        return std::ranges::any_of(recordset.m_d->m_columns, [&](const CZyrColumn& declared) {
            return declared.name.compare(info.m_strName, Qt::CaseInsensitive) == 0;
        });
    };
    for (const auto* joined : {&m_d->m_details, &m_d->m_lookups}) {
        for (const auto& recordset : *joined) {
            if (!entry.joinedShowDateOnly || recordset->m_bDateOnly || !declares(*recordset))
                continue;
            const QString qualified = recordset->GetSourceName() + QLatin1Char('.') + info.m_strName;
            if (!declares(*this) || GetFetchColumnIndex(qualified) == nIndex)
                entry.joinedShowDateOnly = false;
        }
    }
    return entry;
}

// The text of field nIndex (a result column) of the current row of the rowset.
QString CZyrRecordset::ColumnText(int nIndex, bool raw)
{
    const int column = ResultColumn(nIndex);
    if (!m_d->m_bMultiFetch || !IsOpen() || column < 0 || column >= GetODBCFieldCount())
        return QString();
    if (GetRowStatus(m_d->m_nRowsetIndex) != SqlRowStatus::Success)
        return QStringLiteral("<NO_ROW>");
    const CODBCFieldInfo& info = FieldInfo(column);
    const int type = NormalisedSqlType(info);
    if (IsDateType(type)) {
        if (RowsetIsNull(m_d->m_nRowsetIndex, column))
            return QString();
        const std::optional<SqlTimestamp> timestamp = RowsetTimestamp(m_d->m_nRowsetIndex, column);
        const int hideSeconds = m_tmLastDate.GetHideSeconds();
        m_tmLastDate = ZyrDateTimeFromTimestamp(timestamp.value_or(SqlTimestamp{}), !timestamp);
        m_tmLastDate.SetHideSeconds(hideSeconds);
        if (!m_bDateOnly || !ShownColumnOf(nIndex, column, info).joinedShowDateOnly)
            return m_tmLastDate.Format(false, false, QString());
        // A column date shows the date alone, and the NULL date nothing; a valid value holds the
        // parts read, which lists lay out without taking the value apart again.
        if (!timestamp || m_tmLastDate.GetStatus() != COleDateTime::valid)
            return QString();
        return CZyrDateTime::FormatDateOf(MakeSystemTime(timestamp->year, timestamp->month, timestamp->day));
    }
    // Not const: the raw text is returned moved, not copied. A NULL reads as a null text, which
    // is asked about only then.
    QString text = RowsetText(m_d->m_nRowsetIndex, column);
    const bool number = type == SqlType::Numeric || type == SqlType::Decimal || type == kSqlMoney;
    // The raw text of any other type is the rowset's text itself, a NULL already the null text:
    // an export asks this of every value.
    if (raw && !number)
        return text;
    if (text.isNull() && RowsetIsNull(m_d->m_nRowsetIndex, column))
        return QString();
    const auto withDecimals = [&](int decimals, bool trims) {
        CZyrNumber value(decimals);
        value.SetText(DecimalValueText(text, decimals, false));
        return value.Format(trims);
    };
    const auto asDouble = [&] {
        return m_d->m_bFormatNumbers ? FormatCurrencyText(text)
                                     : withDecimals(info.m_nScale, TrimsTrailingZeros(nIndex));
    };
    if (raw) {
        if (type == SqlType::Numeric || type == SqlType::Decimal)
            return DecimalValueText(text, info.m_nScale, TrimsTrailingZeros(nIndex));
        return RoundNumberText(text, 2);
    }
    // A field the recordset declares as a number shows as one, with the decimals it gives; an
    // expression of SQLite arrives as text.
    if (const std::optional<int> declared = ShownColumnOf(nIndex, column, info).decimals;
        declared && IsNumberText(text)) {
        if (*declared == kShownAsAmount)
            return withDecimals(kAmountDecimals, false);
        return *declared == kShownAsDouble ? asDouble() : withDecimals(*declared, TrimsTrailingZeros(nIndex));
    }
    switch (type) {
    case kSqlMoney:
        return m_d->m_bFormatNumbers ? FormatCurrencyText(text) : text;
    case SqlType::Double:
        return asDouble();
    case SqlType::Numeric:
    case SqlType::Decimal:
        return withDecimals(info.m_nScale, TrimsTrailingZeros(nIndex));
    case SqlType::Char:
    case SqlType::VarChar:
        // A one-character flag shows only "A".
        return info.m_nPrecision == 1 && text == QLatin1String("N") ? QString() : text;
    default:
        return text;
    }
}

QString CZyrRecordset::GetFieldText(int nIndex, bool raw, bool trim)
{
    if (IsMergedChild()) {
        const int masterColumn = GetFetchColumnIndex(GetSourceName() + QLatin1Char('.') + m_d->m_strMasterColumn);
        if (nIndex != masterColumn &&
            (IsEOF() || TextToLong(ColumnText(masterColumn, true)) != m_d->m_pParentSet->FirstFieldAsKey()))
            return QString();
    }
    QString text;
    if (nIndex >= 0) {
        text = ColumnText(nIndex, raw);
    } else if (-nIndex <= int(m_d->m_variables.size()) && m_d->m_variables[size_t(-nIndex - 1)].value) {
        const CZyrRecordsetPrivate::Variable& variable = m_d->m_variables[size_t(-nIndex - 1)];
        text = *variable.value;
        if (!raw && !text.isEmpty()) {
            if (variable.type == 3 || variable.type == 2) {
                CZyrNumber number(variable.decimals);
                number.SetText(text);
                text = number.Format(true);
            } else if (variable.type == kSqlMoney) {
                text = FormatCurrencyText(text);
            }
        }
    }
    if (trim)
        return ZyrTrimmedRight(std::move(text));
    return text;
}

long CZyrRecordset::GetFieldLong(int nIndex)
{
    if (IsRowsetTextField(nIndex)) {
        const int column = ResultColumn(nIndex);
        if (const std::optional<qint64> value = RowsetLong(m_d->m_nRowsetIndex, column))
            return long(*value);
        // A NULL reads as the empty text.
        if (GetRowStatus(m_d->m_nRowsetIndex) == SqlRowStatus::Success && RowsetIsNull(m_d->m_nRowsetIndex, column))
            return 0;
    }
    return TextToLong(GetFieldText(nIndex, true, true));
}

bool CZyrRecordset::IsRowsetTextField(int nIndex) const
{
    const int column = ResultColumn(nIndex);
    if (nIndex < 0 || IsMergedChild() || !m_d->m_bMultiFetch || !IsOpen() || column < 0 ||
        column >= GetODBCFieldCount())
        return false;
    const int type = NormalisedSqlType(FieldInfo(column));
    return !IsDateType(type) && type != SqlType::Numeric && type != SqlType::Decimal && type != kSqlMoney;
}

QString CZyrRecordset::GetFieldTextByName(const QString& name, bool raw, bool trim)
{
    if (const int variable = GetVariableIndex(name))
        return GetFieldText(variable, raw, trim);
    const int index = GetFetchColumnIndex(name);
    return index == 0 ? QString() : GetFieldText(index, raw, trim);
}
