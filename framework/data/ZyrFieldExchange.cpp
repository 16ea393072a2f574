/*
 * Carries a CZyrDateTime member between a recordset and its ODBC column. RFX_ZyrDateTime adds a
 * field object to the exchange; that object loads the column, decides when NULL is written and
 * builds the value to write.
 */
#include "framework/data/ZyrFieldExchange.h"

#include "framework/util/ZyrDateTimeExchange.h"

namespace {

class CZyrDateTimeField : public CRecordsetFieldOf<CZyrDateTime>
{
public:
    using CRecordsetFieldOf::CRecordsetFieldOf;

    void Load(COdbcStatement& statement, int column) override
    {
        const std::optional<SqlTimestamp> value = statement.GetTimestamp(column);
        m_bNull = !value;
        Value() = ZyrDateTimeFromTimestamp(value.value_or(SqlTimestamp{}), !value);
    }
    bool IsNullForWrite(bool adding) const override
    {
        // An insert asks the value alone. Otherwise NULL is written only when the value is the
        // NULL date and m_bNull is set too.
        if (adding)
            return !ZyrDateTimeIsWrittenOnInsert(Value());
        return Value().IsNullDate() && m_bNull;
    }
    SqlValue WriteValue(bool adding) const override
    {
        SqlTimestamp timestamp{};
        // A value that does not convert to a timestamp is written as a typed NULL as well.
        if (IsNullForWrite(adding) || !ZyrDateTimeToTimestamp(Value(), timestamp))
            return SqlNull{SqlType::TypeTimestamp};
        return timestamp;
    }
    void SetNullValue() override { Value() = CZyrDateTime::NullDate(); }
};

} // namespace

void RFX_ZyrDateTime(CFieldExchange* pFX, const QString& name, CZyrDateTime& value)
{
    // The field gets the address of value, so the member must outlive the list of fields.
    pFX->m_fields.push_back(std::make_unique<CZyrDateTimeField>(name, &value));
}
