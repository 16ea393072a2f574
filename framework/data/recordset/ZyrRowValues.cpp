/*
 * Copies a row's bound members into typed values and back, walking the recordset's column list
 * both ways; values match columns by position alone.
 */
#include "framework/data/recordset/ZyrRowValues.h"

#include "framework/data/recordset/ZyrRecordset.h"

#include <type_traits>

CZyrRowValues ZyrTakeRowValues(const CZyrRecordset& rows)
{
    CZyrRowValues values;
    for (const CZyrColumn& column : rows.GetColumns()) {
        const void* in = column.member;
        CZyrBoundValue value;
        switch (column.type) {
        case EZyrColumnType::Integer:
            value = *static_cast<const long*>(in);
            break;
        case EZyrColumnType::Varchar:
        // Numeric members are QString too, so their digits are carried as text, without
        // conversion.
        case EZyrColumnType::Numeric:
            value = *static_cast<const QString*>(in);
            break;
        case EZyrColumnType::Double:
            value = *static_cast<const double*>(in);
            break;
        case EZyrColumnType::Timestamp:
            value = *static_cast<const CZyrDateTime*>(in);
            break;
        case EZyrColumnType::LongBinary:
            value = *static_cast<const QByteArray*>(in);
            break;
        }
        // The value is taken even when the field is NULL; the flag alone tells them apart.
        values.emplace_back(std::move(value), rows.IsFieldNull(column.member));
    }
    return values;
}

void ZyrPutRowValues(CZyrRecordset& rows, const CZyrRowValues& values)
{
    const std::vector<CZyrColumn>& columns = rows.GetColumns();
    for (size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        // The alternative held, not the column's type, decides what is written through the untyped
        // pointer: a double needs a member that is a double.
        std::visit([&](const auto& value) { *static_cast<std::decay_t<decltype(value)>*>(columns[i].member) = value; },
                   values[i].first);
        rows.SetFieldNull(columns[i].member, values[i].second);
    }
}
