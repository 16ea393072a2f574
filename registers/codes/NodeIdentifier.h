#pragma once

#include <QString>

class CZyrRecordset;

// The next readable identifier of the column among the rows of the node, at least three digits
// ("001"): the recordset's base filter is the node's for the computation only, also when it
// throws.
QString NodeAutoIdentifier(CZyrRecordset& rows, long node, const QString& column);

// The unique key of a register named and numbered within its node: the name within the node (the
// rule the recordset declares for it, which the database holds), or, with withIdentifier, the
// identifier within the node.
void AddNodeNameAndIdentifierKey(CZyrRecordset& rows, long* node, const QString& nameColumn, QString* identifier,
                                 const QString& identifierColumn, bool withIdentifier);
