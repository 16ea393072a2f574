#pragma once

#include <QString>

class CZyrRecordset;

// Writes the pending row of an import; a refused row stops the import naming its table.
void RuianUpdate(CZyrRecordset& rows);
// Opens the rows of an import; a failed open stops the import naming the table.
void RuianOpen(CZyrRecordset& rows);
