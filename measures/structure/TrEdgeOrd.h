#pragma once

#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/data/transaction/ZyrTransactionOrdLeftRight.h"

// The moves of a task in the project tree. A task has no parent row: its project (the group
// column nAnPrj) stands for the parent. Before the task moves it is released from its place in
// the network, and the user confirms when that removed links.

// Swaps the places of two tasks of one project.
class CTrEdgeOrdDownUp : public CZyrTransactionOrdDownUp
{
public:
    using CZyrTransactionOrdDownUp::CZyrTransactionOrdDownUp;

    // A recordset of another table refuses the move.
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool RemoveLinks(long parentKey) override;
    long* GetParentMember() override;
    QString GetParentColumn() override;
};

// Moves a task into the project one level up or down.
class CTrEdgeOrdLeftRight : public CZyrTransactionOrdLeftRight
{
public:
    using CZyrTransactionOrdLeftRight::CZyrTransactionOrdLeftRight;

    // A recordset of another table refuses the move.
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool RemoveLinks(long oldParentKey, long newParentKey) override;
    long* GetParentMember() override;
    QString GetParentColumn() override;
};
