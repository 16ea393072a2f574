#pragma once

#include <QString>

class CZyrDatabase;
class CZyrRecordset;

// The texts of the XML transfer file.

// Element text as markup for a Windows-1250 file: "&", "<" and ">" escaped, a carriage return and
// every character that the code page lacks as a numeric character reference, so that nothing is
// lost or replaced on the way to the peer.
QString ZyrTransferXmlText(const QString& text);

// A text column's value in block mode: its first 255 characters without trailing white space.
QString ZyrTransferBlockText(const QString& text);

// The kinds of ODBC column that the file writes in their own form.
bool ZyrIsTransferTextType(int sqlType);
bool ZyrIsTransferDateType(int sqlType);
bool ZyrIsTransferBinaryType(int sqlType);

// The spelling of a result column as its table declares it, which peers compare exactly:
// PostgreSQL reports names folded to lower case. The registry's schema of the table decides,
// then the columns of the recordset when one is given; an undeclared name stays as reported.
QString ZyrDeclaredColumnSpelling(CZyrDatabase& database, const QString& table, const QString& name,
                                  const CZyrRecordset* recordset = nullptr);
