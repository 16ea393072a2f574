#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

#include <QList>
#include <optional>

class CZyrTransaction;

// The system values of a database in table ZyrSys, by number: the database name and version
// that the program requires, whether the product has seeded the database, and this
// installation's node. The database checks read it after every open and create its rows when
// they are missing; the product adds rows of its own.
class CRsZyrSys : public CZyrDynCreate<CRsZyrSys>
{
public:
    static constexpr long kDatabaseName = 1;
    static constexpr long kDatabaseVersion = 2;
    static constexpr long kInitialised = 3;
    static constexpr long kNodeGuid = 100001;

    explicit CRsZyrSys(CZyrDatabase* pDatabase = nullptr);
    // The description is unique.
    void DefineUniqueKey() override;

    // Whether every row of GetRowNumbers is stored (also when the table cannot be read, which
    // the database checks report themselves).
    virtual bool IsFilled();
    // Inserts the rows that are missing, in the order of GetRowNumbers, through the command's
    // database; false at the first failure.
    virtual bool InitRows(CZyrTransaction& command);
    // The value and description a row gets when it is created; empty for other numbers. The
    // node's row gets a new GUID.
    virtual QString GetDefaultValue(long number) const;
    virtual QString GetKeyDescription(long number) const;
    // The rows the framework creates; the product appends its own.
    virtual QList<long> GetRowNumbers() const;

    // Empty text when the row is missing or the table cannot be read.
    QString GetValue(long number);
    // Changes a stored row; false when there is no row of the number (nothing is inserted).
    bool SetValue(long number, const QString& text);
    bool InsertRow(CZyrTransaction& command, long number);
    // True when the rows are stored, else creates the missing ones in one command object.
    bool EnsureInitialised();
    // The stored name and version against the ones the database object requires.
    bool CheckNameAndVersion();

    long m_nZyrSys = 0;
    long m_nTypuZyrSys = 0;
    QString m_strNazZyrSys;
    QString m_strHodnZyrSys;

private:
    // The numbers stored; none when the table cannot be read.
    std::optional<QList<long>> StoredNumbers();
};
