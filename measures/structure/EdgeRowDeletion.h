#pragma once

#include <QString>
#include <vector>

class CZyrDatabase;
class CZyrRecordset;

// Deletes shared by the commands that take edges and projects out of a network. They work on the
// connection and table names of the given recordset. The Qel...Try... forms answer false at a
// failed statement, whose text the database keeps as its last SQL error; the others raise a
// database error with the Czech text.

// The keys of the edges of the condition, in key order.
std::vector<long> QelEdgeKeys(CZyrDatabase* database, const QString& condition);
// The plan rows of one edge, table by table, stopping at the first failed statement.
bool QelTryDeleteEdgeOutputs(const CZyrRecordset& on, long edge);
// The edge's rows of the table, each with its log row for the other nodes.
bool QelTryDeleteLoggedEdgeRows(const CZyrRecordset& on, const QString& table, const QString& guidColumn, long edge);
void QelDeleteEdgeOutputs(const CZyrRecordset& on, long edge);
// One edge with its plan rows and requirements; the edge and its requirements are logged for the
// other nodes.
void QelDeleteEdgeRows(const CZyrRecordset& on, long edge);
// Deletes the node with its log row unless an edge or a project still names it; counted first,
// so that no statement fails (which would spoil the whole transaction on a server).
void QelDeleteUnusedNode(CZyrDatabase* database, long node);
// Closes the gap that the removed order leaves among the parent's children.
void QelRenumberSiblings(CZyrDatabase* database, long parent, long removedOrder);
// Moves the rows of the condition whose order (the recordset's order column) is above the removed
// one a place down; rows that cannot be read throw the open's failure as shown.
void QelCloseOrderGap(CZyrRecordset& rows, const QString& siblings, long removedOrder);
