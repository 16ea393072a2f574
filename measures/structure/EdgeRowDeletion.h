#pragma once

#include <QString>
#include <vector>

class CZyrDatabase;
class CZyrRecordset;

// Deletes shared by the commands that take projects out of a network. They work on the connection
// and table names of the given recordset; a failure raises a database error with the Czech text.

// The keys of the edges of the condition, in key order.
std::vector<long> QelEdgeKeys(CZyrDatabase* database, const QString& condition);
// The plan rows of one edge.
void QelDeleteEdgeOutputs(const CZyrRecordset& on, long edge);
// One edge with its plan rows and requirements; the edge and its requirements are logged for the
// other nodes.
void QelDeleteEdgeRows(const CZyrRecordset& on, long edge);
// Closes the gap that the removed order leaves among the parent's children.
void QelRenumberSiblings(CZyrDatabase* database, long parent, long removedOrder);
