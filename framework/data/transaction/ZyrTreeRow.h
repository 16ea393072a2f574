#pragma once

#include <QString>
#include <memory>

class CZyrDatabase;
class CZyrRecordset;
class CZyrRecordsetClass;
class CZyrTransaction;

// The steps that the tree-row commands share.

// A recordset of the tree table's class on the database, without lookups; null without a class.
std::unique_ptr<CZyrRecordset> CreateTreeRecordset(const CZyrRecordsetClass* recordsetClass, CZyrDatabase* database);
// Closes a recordset that exists and is open.
void CloseTreeRecordset(CZyrRecordset* recordset);

// The recordset closed and opened again on the row of the key; false when it is not there.
bool ReopenTreeRow(CZyrRecordset& recordset, long key);
// Update of the edited row; a refusal of the database is reported by the command as
// "Chyba: '" + the error + "'\n\n" + the advice, and gives false like a row that was not saved.
bool SaveTreeRow(CZyrTransaction& command, CZyrRecordset& recordset, const QString& advice);
// The siblings under the parent; a parent key of 0 or less stands for the top level, whose rows
// have none.
QString TreeSiblingsCondition(const QString& parentColumn, long parentKey);
