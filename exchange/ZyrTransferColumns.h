#pragma once

#include <QString>

class CZyrDatabase;
class CZyrRecordset;

// The columns of the XML transfer file, as the export writes them and the import reads them back.

// The columns that no file carries, neither written nor read: the users' password hashes, which
// stay in the database that made them.
bool ZyrIsSecretTransferColumn(const QString& table, const QString& column);

// The kinds of ODBC column that the file writes in their own form.
bool ZyrIsTransferTextType(int sqlType);
bool ZyrIsTransferDateType(int sqlType);
bool ZyrIsTransferBinaryType(int sqlType);

// The spelling of a result column as its table declares it, which peers compare exactly:
// PostgreSQL reports names folded to lower case. The registry's schema of the table decides,
// then the columns of the recordset when one is given; an undeclared name stays as reported.
QString ZyrDeclaredColumnSpelling(CZyrDatabase& database, const QString& table, const QString& name,
                                  const CZyrRecordset* recordset = nullptr);
