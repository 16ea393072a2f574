#pragma once

#include <QKeyCombination>
#include <vector>

// One key of an accelerator table and the command it sends to the frame.
struct CZyrAccel
{
    QKeyCombination keys;
    int command = 0;
};
using CZyrAccelTable = std::vector<CZyrAccel>;

// The modules register their frames' keys under the id of the menu they go with; a frame loaded
// with that menu takes them. An id has one table: a second registration throws, naming both registrants.
void ZyrRegisterAccelTable(int nTableId, CZyrAccelTable keys);
// The table of the id; empty for an id without one.
CZyrAccelTable ZyrFindAccelTable(int nTableId);
