#pragma once

#include <QString>

class CZyrRecordset;
class QObject;

// The node whose rows a form shows: entity forms answer it, so that the field controls on them
// scope their lookups and lists to that node.
class CQelNodeScope
{
public:
    virtual ~CQelNodeScope() = default;
    // The form's current node; -1 or 0 when the form sets none.
    virtual long GetCurNode() const = 0;
};

// The condition that admits the rows of the node and the rows without a node: "(" + T + "nUzlu
// = " + node + " OR " + T + "nUzlu IS NULL " + ")", T being the table and a point (nothing for
// no table).
QString QelNodeCondition(const QString& table, long node);

// This installation's node from the global context; the fallback when there is none.
long QelOwnNode(long fallback = 0);

// The current node of the form when it sets one (neither -1 nor 0), else the own node.
long QelFormNode(const QObject* form);

// The node of the recordset's current row when it is an entity row with a node set (neither 0,
// -1 nor the pseudo-NULL), else 0.
long QelRowNode(CZyrRecordset* pSet);
