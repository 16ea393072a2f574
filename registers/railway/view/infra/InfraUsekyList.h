#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraUseky.h"

// The line sections with their end points, line, siding, closures and map object.
class CInfraUsekyList : public CEntityList<CRsInfraUseky>
{
public:
    CInfraUsekyList();

    bool AcceptRecord(CRsInfraUseky& sections) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
};

// The sections of a line or siding in their order, inside its form: no node, line, siding or
// closure columns.
class CInfraUsekyListCtrl : public CEntityList<CRsInfraUseky>
{
public:
    CInfraUsekyListCtrl() = default;
    explicit CInfraUsekyListCtrl(CZyrRecordset* pSet);

    bool AcceptRecord(CRsInfraUseky& sections) override;
    void DefineColumns() override;
};
