#pragma once

#include <QString>

class CRsBase;

// The rules the group code lists of the risk analysis share: a name unique within the node, and
// a group saved without an order taking the highest order of its node plus 1.
void DefineGroupUniqueKey(CRsBase& group, QString* name, const QString& nameColumn);
void NumberGroup(CRsBase& group, long& order, const QString& orderColumn);
