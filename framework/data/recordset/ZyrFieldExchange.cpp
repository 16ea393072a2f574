#include "framework/data/recordset/ZyrFieldExchange.h"

#include "framework/util/NumberText.h"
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
        if (adding)
            return !ZyrDateTimeIsWrittenOnInsert(Value());
        return Value().IsNullDate() && m_bNull;
    }
    SqlValue WriteValue(bool adding) const override
    {
        SqlTimestamp timestamp{};
        if (IsNullForWrite(adding) || !ZyrDateTimeToTimestamp(Value(), timestamp))
            return SqlNull{SqlType::TypeTimestamp};
        return timestamp;
    }
    void SetNullValue() override { Value() = CZyrDateTime::NullDate(); }
};

// A decimal column read as its value's text at the column's scale without trailing zeros, the
// same text from every kind of database ("1.5" for PostgreSQL's "1.5000"), so that a save that
// compares the old text with the new one writes only real changes.
class CZyrDecimalField : public CRecordsetTextField
{
public:
    CZyrDecimalField(const QString& name, QString* member, int scale)
        : CRecordsetTextField(name, member), m_nScale(scale)
    {
    }

    void Load(COdbcStatement& statement, int column) override
    {
        CRecordsetTextField::Load(statement, column);
        Value() = DecimalValueText(Value(), m_nScale, true);
    }

private:
    int m_nScale;
};

} // namespace

void RFX_ZyrDecimal(CFieldExchange* pFX, const QString& name, QString& value, int scale)
{
    pFX->m_fields.push_back(std::make_unique<CZyrDecimalField>(name, &value, scale));
}

void RFX_ZyrDateTime(CFieldExchange* pFX, const QString& name, CZyrDateTime& value)
{
    pFX->m_fields.push_back(std::make_unique<CZyrDateTimeField>(name, &value));
}
