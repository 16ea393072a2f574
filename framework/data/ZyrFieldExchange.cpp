#include "framework/data/ZyrFieldExchange.h"

#include "framework/util/ZyrDateTimeExchange.h"

#include <sqlext.h>

namespace {

class CZyrDateTimeField : public CRecordsetFieldOf<CZyrDateTime>
{
public:
    using CRecordsetFieldOf::CRecordsetFieldOf;

    void Load(COdbcStatement& statement, int column) override
    {
        const std::optional<SqlTimestamp> value = statement.GetTimestamp(column);
        m_bNull = !value;
        Value() = ZyrDateTimeFromTimestamp(value ? value->ToStruct() : SQL_TIMESTAMP_STRUCT{}, !value);
    }
    bool IsNullForWrite(bool adding) const override
    {
        if (adding)
            return !ZyrDateTimeIsWrittenOnInsert(Value());
        return Value().IsNullDate() && m_bNull;
    }
    SqlValue WriteValue(bool adding) const override
    {
        SQL_TIMESTAMP_STRUCT timestamp{};
        if (IsNullForWrite(adding) || !ZyrDateTimeToTimestamp(Value(), timestamp))
            return SqlNull{SQL_TYPE_TIMESTAMP};
        return SqlTimestamp::FromStruct(timestamp);
    }
    void SetNullValue() override { Value() = CZyrDateTime::NullDate(); }
};

} // namespace

void RFX_ZyrDateTime(CFieldExchange* pFX, const QString& name, CZyrDateTime& value)
{
    pFX->m_fields.push_back(std::make_unique<CZyrDateTimeField>(name, &value));
}
