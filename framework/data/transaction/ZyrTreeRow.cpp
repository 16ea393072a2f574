/*
 * Gives the commands that edit a tree table their steps on a single row: creating a recordset,
 * opening it on the row's key, saving the edit and building the condition that finds a row's
 * siblings.
 */
#include "framework/data/transaction/ZyrTreeRow.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/transaction/ZyrTransaction.h"

std::unique_ptr<CZyrRecordset> CreateTreeRecordset(const CZyrRecordsetClass* recordsetClass, CZyrDatabase* database)
{
    std::unique_ptr<CZyrRecordset> recordset = recordsetClass ? recordsetClass->CreateObject(database) : nullptr;
    if (recordset)
        recordset->InitializeWithoutLookups();
    return recordset;
}

void CloseTreeRecordset(CZyrRecordset* recordset)
{
    if (recordset && recordset->IsOpen())
        recordset->Close();
}

bool ReopenTreeRow(CZyrRecordset& recordset, long key)
{
    if (recordset.IsOpen())
        recordset.Close();
    recordset.SetKeyFilter(key);
    return recordset.Open() && !recordset.IsEOF();
}

bool SaveTreeRow(CZyrTransaction& command, CZyrRecordset& recordset, const QString& advice)
{
    try {
        // Only the database's own exception becomes a message; an exception of another type passes
        // on to the caller.
        return recordset.Update();
    } catch (const CDBException& e) {
        command.ReportError(QStringLiteral("Chyba: '") + e.m_strError + QStringLiteral("'\n\n") + advice);
        return false;
    }
}

QString TreeSiblingsCondition(const QString& parentColumn, long parentKey)
{
    // SQL equality never matches a null, so rows without a parent need IS NULL. A parent key of 7
    // gives " = 7"; 0, a negative key and the pseudo-null value give " IS NULL".
    if (parentKey <= 0 || parentKey == kPseudoNullLong)
        return parentColumn + QStringLiteral(" IS NULL");
    return parentColumn + QStringLiteral(" = ") + QString::number(parentKey);
}
