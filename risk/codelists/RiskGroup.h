#pragma once

#include <QString>

class CRsBase;

// The numbering the group code lists of the risk analysis share: a group saved without an order
// takes the highest order of its node plus 1.
void NumberGroup(CRsBase& group, long& order, const QString& orderColumn);
