#pragma once

#include "framework/data/transaction/ZyrTransactionOrdDownUp.h"
#include "framework/data/transaction/ZyrTransactionOrdLeftRight.h"

// The moves of a sub-procedure (a project-structure row) in the project tree; the parent is the
// parent project nAnPrjVys. Before the row moves its links in the network are freed, and the
// user confirms when that removed links.

// Swaps the places of two sub-procedures of one parent.
class CTrStruOrdDownUp : public CZyrTransactionOrdDownUp
{
public:
    using CZyrTransactionOrdDownUp::CZyrTransactionOrdDownUp;

    // A recordset of another table refuses the move.
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool RemoveLinks(long parentKey) override;
    long* GetParentMember() override;
    QString GetParentColumn() override;
};

// Moves a sub-procedure under another parent one level up or down; its structure links are hung
// on the new parent.
class CTrStruOrdLeftRight : public CZyrTransactionOrdLeftRight
{
public:
    using CZyrTransactionOrdLeftRight::CZyrTransactionOrdLeftRight;

    // A recordset of another table refuses the move.
    bool OpenRecordsets(CZyrDatabase* database) override;
    bool RemoveLinks(long oldParentKey, long newParentKey) override;
    long* GetParentMember() override;
    QString GetParentColumn() override;
};
