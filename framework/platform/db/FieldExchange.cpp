/*
 * Turns the members that a recordset registers into field objects, which read a column into the
 * member and later supply the parameter written back. Each RFX call appends one entry to the
 * exchange, so the order of the calls is the order of the entries. The row-by-row fields keep a
 * pointer to the member and no value of their own beyond the stored copy, so the member must
 * outlive them. On writing, the member's content alone decides about NULL; the null status set by
 * a load is not consulted.
 */
#include "framework/platform/db/FieldExchange.h"

#include "framework/platform/values/PseudoNull.h"

namespace {

class CLongField : public CRecordsetFieldOf<long>
{
public:
    using CRecordsetFieldOf::CRecordsetFieldOf;

    void Load(COdbcStatement& statement, int column) override
    {
        const std::optional<qint64> value = statement.GetLong(column);
        m_bNull = !value;
        Value() = value ? long(*value) : kPseudoNullLong;
    }
    bool IsNullForWrite(bool) const override { return Value() == kPseudoNullLong; }
    SqlValue WriteValue(bool adding) const override
    {
        // A member of 7 binds the integer 7, while the pseudo-null that a NULL column left there
        // binds a NULL typed as integer. The cast selects the 64-bit alternative that SqlValue
        // holds for integers.
        return IsNullForWrite(adding) ? SqlValue(SqlNull{SqlType::Integer}) : SqlValue(qint64(Value()));
    }
    void SetNullValue() override { Value() = kPseudoNullLong; }
};

class CDoubleField : public CRecordsetFieldOf<double>
{
public:
    using CRecordsetFieldOf::CRecordsetFieldOf;

    void Load(COdbcStatement& statement, int column) override
    {
        const std::optional<double> value = statement.GetDouble(column);
        m_bNull = !value;
        Value() = value.value_or(kPseudoNullDouble);
    }
    bool IsNullForWrite(bool) const override { return Value() == kPseudoNullDouble; }
    SqlValue WriteValue(bool adding) const override
    {
        return IsNullForWrite(adding) ? SqlValue(SqlNull{SqlType::Double}) : SqlValue(Value());
    }
    void SetNullValue() override { Value() = kPseudoNullDouble; }
};

// Keeps its stored copy as a plain byte array, taken from and put back through the CLongBinary's
// own calls, instead of using the template of the other fields.
class CLongBinaryField : public CRecordsetField
{
public:
    CLongBinaryField(const QString& name, CLongBinary* member) : CRecordsetField(name, member) {}

    void Load(COdbcStatement& statement, int column) override
    {
        const std::optional<QByteArray> value = statement.GetBinary(column);
        m_bNull = !value;
        Value().SetData(value.value_or(QByteArray()));
    }
    bool IsNullForWrite(bool) const override { return Value().GetLength() == 0; }
    SqlValue WriteValue(bool adding) const override
    {
        return IsNullForWrite(adding) ? SqlValue(SqlNull{SqlType::LongVarBinary}) : SqlValue(Value().GetData());
    }
    void SetNullValue() override { Value().Free(); }
    void Store() override
    {
        m_stored = Value().GetData();
        // Taken from the bytes, not from m_bNull, so a restore sets the null status to match the
        // content it puts back.
        m_bStoredNull = IsNullForWrite(false);
    }
    void Restore() override
    {
        Value().SetData(m_stored);
        m_bNull = m_bStoredNull;
    }
    // The bytes are enough here: NULL is the empty content, so the null state cannot change
    // without them.
    bool DiffersFromStored() const override { return Value().GetData() != m_stored; }
    std::any TakeValues() const override { return SValues{Value().GetData(), m_stored, m_bStoredNull}; }
    void PutValues(const std::any& values) override
    {
        // Values taken from a field of another type make the cast throw std::bad_any_cast. The
        // null status m_bNull is not among them and stays as it is.
        const auto& taken = std::any_cast<const SValues&>(values);
        Value().SetData(taken.value);
        m_stored = taken.stored;
        m_bStoredNull = taken.storedNull;
    }

private:
    struct SValues
    {
        QByteArray value;
        QByteArray stored;
        bool storedNull;
    };
    CLongBinary& Value() const { return *static_cast<CLongBinary*>(Member()); }

    QByteArray m_stored;
    bool m_bStoredNull = true;
};

} // namespace

void CRecordsetTextField::Load(COdbcStatement& statement, int column)
{
    const std::optional<QString> value = statement.GetText(column);
    m_bNull = !value;
    Value() = value.value_or(QString());
}

SqlValue CRecordsetTextField::WriteValue(bool adding) const
{
    return IsNullForWrite(adding) ? SqlValue(SqlNull{SqlType::VarChar}) : SqlValue(Value());
}

void RFX_Long(CFieldExchange* pFX, const QString& name, long& value)
{
    pFX->m_fields.push_back(std::make_unique<CLongField>(name, &value));
}

void RFX_Text(CFieldExchange* pFX, const QString& name, QString& value)
{
    pFX->m_fields.push_back(std::make_unique<CRecordsetTextField>(name, &value));
}

void RFX_Double(CFieldExchange* pFX, const QString& name, double& value)
{
    pFX->m_fields.push_back(std::make_unique<CDoubleField>(name, &value));
}

void RFX_LongBinary(CFieldExchange* pFX, const QString& name, CLongBinary& value)
{
    pFX->m_fields.push_back(std::make_unique<CLongBinaryField>(name, &value));
}

void RFX_Text_Bulk(CFieldExchange* pFX, int maxLength)
{
    // The flag chooses between text (false) and timestamp (true), and only text needs a length.
    pFX->m_rowsetColumns.push_back(COdbcRowsetBinding{false, maxLength});
}

void RFX_Date_Bulk(CFieldExchange* pFX)
{
    pFX->m_rowsetColumns.push_back(COdbcRowsetBinding{true, 0});
}
