#pragma once

#include "framework/ui/forms/ZyrClientRecordView.h"

// The form of a node (1472, above the node list in 1473): its name, e-mail address, order,
// hidden flag and the stamps of its last import, with the node-wide commands that recalculate
// plans and impacts, recount persons and evaluate risks for the node shown, and the administrator's
// taking of a foreign node's public key. Without users a node is not edited.
class CUzleForm : public CZyrClientRecordView
{
public:
    static constexpr int kTemplateId = 8399;

    CUzleForm();

    bool IsEditable() override;
    // The main window reloads after a saved or deleted node.
    bool SaveRecord() override;
    bool DeleteRecord() override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    long NodeKey() const;
    // The command for the node shown, through the shell's runner.
    void RunForNode(int nCommand);
    // The administrator's choice of another node's key from that node's file, shown with both fingerprints.
    void TakePublicKey();
};
