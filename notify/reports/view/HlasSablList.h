#pragma once

#include "measures/RsHlas.h"
#include "product/entity/bases/EntityList.h"

// The overview of the report templates, by name. A template or report put into memory here or in
// the event form is pasted as a new template of the own node; the key stays held for more pastes.
class CHlasSablList : public CEntityList<CRsHlasSabl>
{
public:
    // The transfer of chosen templates with their parts and parameters.
    static constexpr int kExportModeTemplates = 1004;

    CHlasSablList();

    bool AcceptRecord(CRsHlasSabl& templates) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    void StoreRecord() override;
    bool CanAddFromStored() override;
    void AddFromStored() override;

private:
    // The chosen templates go to the transfer command as one file on the desktop.
    void SendTemplates();
};
