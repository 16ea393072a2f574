#pragma once

#include "framework/platform/db/LongBinary.h"
#include "framework/platform/db/SqlValue.h"
#include "framework/platform/odbc/OdbcStatement.h"

#include <QByteArray>
#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <vector>

class CRecordset;

// One column bound to a member of a recordset that reads row by row: the field reads its member
// from the current row, says what an INSERT or UPDATE writes, and keeps the copy that an edit is
// compared with and a cancel puts back.
class CRecordsetField
{
public:
    CRecordsetField(const QString& name, void* member) : m_strName(name), m_pMember(member) {}
    virtual ~CRecordsetField() = default;
    CRecordsetField(const CRecordsetField&) = delete;
    CRecordsetField& operator=(const CRecordsetField&) = delete;

    const QString& Name() const { return m_strName; }
    void* Member() const { return m_pMember; }

    // Reads the column of the current row into the member; a NULL column sets the null status
    // and puts the member's null form in it.
    virtual void Load(COdbcStatement& statement, int column) = 0;
    // Whether the member stands for NULL in an INSERT (adding) or an UPDATE.
    virtual bool IsNullForWrite(bool adding) const = 0;
    // The parameter an INSERT or UPDATE binds: a typed NULL when IsNullForWrite.
    virtual SqlValue WriteValue(bool adding) const = 0;
    virtual void SetNullValue() = 0;

    virtual void Store() = 0;
    virtual void Restore() = 0;
    virtual bool DiffersFromStored() const = 0;
    // The member and the copy a cancel puts back, taken as they are and put back as taken.
    virtual std::any TakeValues() const = 0;
    virtual void PutValues(const std::any& values) = 0;

    bool m_bNull = true;   // the column was NULL, or the caller set the field NULL
    bool m_bDirty = false; // the caller marked the field changed
    // The parameter the column's value binds as the row was read (or last written), which an
    // UPDATE compares the row with: controls may change the member before an edit begins, so the
    // copy of the edit is no measure of what the row held. None after an INSERT that left the
    // column to the database.
    std::optional<SqlValue> m_fetched;

private:
    QString m_strName;
    void* m_pMember;
};

// The stored copy of a field of member type T.
template <typename T> class CRecordsetFieldOf : public CRecordsetField
{
public:
    CRecordsetFieldOf(const QString& name, T* member) : CRecordsetField(name, member) {}

    void Store() override
    {
        m_stored = Value();
        m_bStoredNull = IsNullForWrite(false);
    }
    void Restore() override
    {
        Value() = m_stored;
        m_bNull = m_bStoredNull;
    }
    bool DiffersFromStored() const override { return !(Value() == m_stored) || IsNullForWrite(false) != m_bStoredNull; }
    std::any TakeValues() const override { return SValues{Value(), m_stored, m_bStoredNull}; }
    void PutValues(const std::any& values) override
    {
        const auto& taken = std::any_cast<const SValues&>(values);
        Value() = taken.value;
        m_stored = taken.stored;
        m_bStoredNull = taken.storedNull;
    }

protected:
    T& Value() const { return *static_cast<T*>(Member()); }

private:
    struct SValues
    {
        T value;
        T stored;
        bool storedNull;
    };
    T m_stored{};
    bool m_bStoredNull = true;
};

// A text column bound to a QString member: NULL reads as the empty text, which is written as NULL.
class CRecordsetTextField : public CRecordsetFieldOf<QString>
{
public:
    using CRecordsetFieldOf::CRecordsetFieldOf;

    void Load(COdbcStatement& statement, int column) override;
    bool IsNullForWrite(bool) const override { return Value().isEmpty(); }
    SqlValue WriteValue(bool adding) const override;
    void SetNullValue() override { Value().clear(); }
};

// What one pass of a recordset's field exchange collects: the bound members of a row-by-row
// recordset, or the rowset binding of each result column of a bulk one.
class CFieldExchange
{
public:
    enum Operation
    {
        BindFieldToColumn,
        AllocMultiRowBuffer,
    };

    CFieldExchange(Operation operation, CRecordset* recordset) : m_nOperation(operation), m_prs(recordset) {}

    Operation m_nOperation;
    CRecordset* m_prs;
    std::vector<std::unique_ptr<CRecordsetField>> m_fields;
    std::vector<COdbcRowsetBinding> m_rowsetColumns;
};

// The exchange routines of the column types. A long or double member holding its pseudo-null,
// an empty text and an empty long binary are written as NULL, and NULL reads back as them.
void RFX_Long(CFieldExchange* pFX, const QString& name, long& value);
void RFX_Text(CFieldExchange* pFX, const QString& name, QString& value);
void RFX_Double(CFieldExchange* pFX, const QString& name, double& value);
void RFX_LongBinary(CFieldExchange* pFX, const QString& name, CLongBinary& value);

// Bulk reading binds the next result column as text of at most maxLength characters, or as a
// timestamp.
void RFX_Text_Bulk(CFieldExchange* pFX, int maxLength);
void RFX_Date_Bulk(CFieldExchange* pFX);
