#pragma once

#include <QString>

class CZyrRecordset;

// The next readable identifier of the column among the rows of the node, at least three digits
// ("001"): the recordset's base filter is the node's for the computation only, also when it
// throws.
QString NodeAutoIdentifier(CZyrRecordset& rows, long node, const QString& column);

// The identifier within the node as an alternative of the unique key of a register numbered within its node, beside
// the name within the node that the register declares as its rule.
void AddNodeIdentifierKey(CZyrRecordset& rows, long* node, QString* identifier, const QString& identifierColumn);
