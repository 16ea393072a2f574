#pragma once

#include <set>

class CZyrRecordView;
class QWidget;

// The fields of the form that name a row of another table without a column of their own: the form looks the typed
// name up itself (a "..." button stands beside the field), so a walk finds no rows there to choose from.
std::set<QWidget*> WalkLookupsKeptByHand(const CZyrRecordView* form);
