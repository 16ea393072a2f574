#pragma once

#include <QString>

class CZyrRecordset;

// The name by which the user knows the register of a table, as the registers' templates declare it: the title of the
// main tree's item that opens a view of its rows, else the name of a list of them; the table's own name (in any case)
// where no register shows it.
// With a column: the register of the rows that refer by it, where a module registered one
// (QelRegisterReferringRegister).
QString QelTableCaption(const QString& table, const QString& column = QString());
// The register of the recordset's own class, as QelTableCaption names a table's: where the class is its table's own
// (CRs + table) or no template names it, the table's.
QString QelRecordsetCaption(const CZyrRecordset& recordset);
// The table of the registered recordset class's rows; empty for a class that nobody registered (yet).
QString QelTableOfRecordsetClass(const QString& recordset);
