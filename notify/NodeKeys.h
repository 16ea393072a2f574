#pragma once

#include <QString>

class CZyrRecordset;

// The next readable identifier of the column among the rows of the node alone, at least minWidth digits.
QString NotifyNodeIdentifier(CZyrRecordset& rows, long node, const QString& column, int minWidth);

// The unique key of a table numbered within its node: the identifier within the node.
void AddNodeIdentifierKey(CZyrRecordset& rows, long* node, QString* identifier, const QString& column);
