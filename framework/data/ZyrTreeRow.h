#pragma once

#include <QString>

class CZyrRecordset;
class CZyrTransaction;

// The steps that the tree-row commands share.

// The recordset closed and opened again on the row of the key; false when it is not there.
bool ReopenTreeRow(CZyrRecordset& recordset, long key);
// Update of the edited row; a refusal of the database is reported by the command as
// "Chyba: '" + the error + "'\n\n" + the advice, and gives false like a row that was not saved.
bool SaveTreeRow(CZyrTransaction& command, CZyrRecordset& recordset, const QString& advice);
// The siblings under the parent; a parent key of 0 or less stands for the top level, whose rows
// have none.
QString TreeSiblingsCondition(const QString& parentColumn, long parentKey);
