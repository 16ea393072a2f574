/*
 * Turns the fields of a recordset's current row into text, raw or formatted for display.
 * GetFieldTextByName resolves a name to an index, GetFieldText chooses between result column and
 * variable, and ColumnText reads the rowset and formats by SQL type. Negative indexes stand for
 * variables, zero and above for result columns. Reading a date column also overwrites
 * m_tmLastDate, so these calls change the recordset.
 */
#include "framework/data/ZyrRecordset.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "framework/util/ZyrNumber.h"

#include <cstdlib>

namespace {

QString TrimmedRight(QString text)
{
    // Only the right end is cut; leading blanks stay.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

bool CZyrRecordset::TrimsTrailingZeros(int) const
{
    return m_bTrimZeros;
}

// The text of field nIndex (a result column) of the current row of the rowset.
QString CZyrRecordset::ColumnText(int nIndex, bool raw)
{
    const int column = ResultColumn(nIndex);
    if (!m_bMultiFetch || !IsOpen() || column < 0 || column >= GetODBCFieldCount())
        return QString();
    // The marker comes back for raw reads too, so a caller that parses the text must expect it.
    if (GetRowStatus(m_nRowsetIndex) != SQL_ROW_SUCCESS)
        return QStringLiteral("<NO_ROW>");
    if (RowsetIsNull(m_nRowsetIndex, column))
        return QString();
    const CODBCFieldInfo info = FieldInfo(column);
    const int type = NormalisedSqlType(info);
    if (IsDateType(type)) {
        const std::optional<SqlTimestamp> timestamp = RowsetTimestamp(m_nRowsetIndex, column);
        // The assignment below replaces the whole object, so the hide-seconds setting is saved and
        // put back.
        const int hideSeconds = m_tmLastDate.GetHideSeconds();
        m_tmLastDate = ZyrDateTimeFromTimestamp(timestamp ? timestamp->ToStruct() : SQL_TIMESTAMP_STRUCT{}, !timestamp);
        m_tmLastDate.SetHideSeconds(hideSeconds);
        // A column date shows the date alone, and the NULL date nothing.
        return m_bDateOnly ? m_tmLastDate.FormatDate() : m_tmLastDate.Format(false, false, QString());
    }
    const QString text = RowsetText(m_nRowsetIndex, column);
    // Parsing waits in a lambda, so only the branches that need a number with the column's scale
    // pay for it.
    auto number = [&] {
        CZyrNumber value(info.m_nScale);
        value.SetText(text);
        return value;
    };
    // Raw text skips the display formats, yet exact numerics still pass through CZyrNumber and
    // money is still rounded to two decimals. A double stays as fetched.
    if (raw) {
        if (type == SQL_NUMERIC || type == SQL_DECIMAL)
            return number().GetText(TrimsTrailingZeros(nIndex));
        if (type == kSqlMoney)
            return RoundNumberText(text, 2);
        return text;
    }
    switch (type) {
    case kSqlMoney:
        return m_bFormatNumbers ? FormatCurrencyText(text) : text;
    case SQL_DOUBLE:
        return m_bFormatNumbers ? FormatCurrencyText(text) : number().Format(TrimsTrailingZeros(nIndex));
    case SQL_NUMERIC:
    case SQL_DECIMAL:
        return number().Format(TrimsTrailingZeros(nIndex));
    case SQL_CHAR:
    case SQL_VARCHAR:
        // A one-character flag shows only "A".
        return info.m_nPrecision == 1 && text == QLatin1String("N") ? QString() : text;
    default:
        return text;
    }
}

QString CZyrRecordset::GetFieldText(int nIndex, bool raw, bool trim)
{
    if (IsMergedChild()) {
        // A merged child shows its fields only while its master column holds the parent's key. The
        // master column itself is exempt from the test, and at the end of the child the other
        // fields are empty.
        const int masterColumn = GetFetchColumnIndex(GetSourceName() + QLatin1Char('.') + m_strMasterColumn);
        if (nIndex != masterColumn && (IsEOF() || std::strtol(ColumnText(masterColumn, true).toUtf8().constData(),
                                                              nullptr, 10) != m_pParentSet->FirstFieldAsKey()))
            return QString();
    }
    QString text;
    if (nIndex >= 0) {
        text = ColumnText(nIndex, raw);
    } else if (-nIndex <= int(m_variables.size()) && m_variables[size_t(-nIndex - 1)].value) {
        const Variable& variable = m_variables[size_t(-nIndex - 1)];
        text = *variable.value;
        // An empty variable stays empty instead of being formatted as a number.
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
    return trim ? TrimmedRight(text) : text;
}

QString CZyrRecordset::GetFieldTextByName(const QString& name, bool raw, bool trim)
{
    // A variable hides a column of the same name; 0 means that there is no such variable.
    if (const int variable = GetVariableIndex(name))
        return GetFieldText(variable, raw, trim);
    const int index = GetFetchColumnIndex(name);
    return index == 0 ? QString() : GetFieldText(index, raw, trim);
}
