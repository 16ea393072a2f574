#pragma once

#include <QString>

class CZyrRecordset;

// The next readable identifier of the column among the rows of the node alone, at least minWidth digits.
QString NotifyNodeIdentifier(CZyrRecordset& rows, long node, const QString& column, int minWidth);

// The unique key of a table numbered within its node: the identifier within the node.
void AddNodeIdentifierKey(CZyrRecordset& rows, long* node, QString* identifier, const QString& column);

// The base filter narrowed to the rows of one kind (source.kindColumn = kind); the pseudo-null kind leaves it as it
// is.
QString NotifyKindFilter(const QString& base, const QString& source, const QString& kindColumn, long kind);

// The next readable identifier of the column among the rows of the node and the kind, at least minWidth digits.
// The recordset's own kind term must be off for the call: the condition stands for its base filter.
QString NotifyNodeKindIdentifier(CZyrRecordset& rows, long node, const QString& kindColumn, long kind,
                                 const QString& column, int minWidth);

// The unique key of a table numbered within its node and kind; the node and the kind narrow the key without making
// it apply on their own.
void AddNodeKindIdentifierKey(CZyrRecordset& rows, long* node, long* kind, const QString& kindColumn,
                              QString* identifier, const QString& column);
