#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/contracts/RsSmlouvy.h"

// The contracts of the node with both sides, dates and the stored-file mark; opened from an
// organisation or a unit it shows the contracts in which that one is the provider or receiver.
class CSmlouvyList : public CEntityList<CRsSmlouvy>
{
public:
    CSmlouvyList();

    bool AcceptRecord(CRsSmlouvy& contracts) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The stored PDF of the current row's contract, opened with the desktop's viewer.
    void ShowPdf();
};
