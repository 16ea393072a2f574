#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraDopravny.h"

// The traffic points with their kinds, closures and map object; the caller's request sorts them.
class CInfraDopravnyList : public CEntityList<CRsInfraDopravny>
{
public:
    CInfraDopravnyList();

    bool AcceptRecord(CRsInfraDopravny& points) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The closure columns, qualified where joined sections carry columns of the same names.
    virtual void DefineClosureColumns();
};

// The traffic points of lines: each point once, joined with the sections that start ("InfraUsekyZ")
// or end ("InfraUsekyDo") at it and with their lines ("InfraTrateZ", "InfraTrateDo"), so that a
// condition may name either line.
class CInfraDopravnyTrateList : public CInfraDopravnyList
{
public:
    CInfraDopravnyTrateList();

    bool AcceptRecord(CRsInfraDopravny& points) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    void DefineClosureColumns() override;
};
