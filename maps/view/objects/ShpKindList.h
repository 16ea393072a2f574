#pragma once

#include "maps/RsShpQel.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The lists of the map objects of one kind. Each shows the group's name and shows the selected
// objects in the map (7000) as the map-object kind it passes to the show-in-map command.
class CShpKindList : public CCodeListList
{
public:
    CShpKindList(const CDecl& decl, long nMapKind);

    bool AcceptRecordset(CZyrRecordset* pSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    long m_nMapKind;
};

// The points, with the position of each: as stored and in WGS-84.
class CShpBodyList : public CEntityList<CRsShpBody, CShpKindList>
{
public:
    CShpBodyList();

    bool AcceptRecord(CRsShpBody& points) override;
};

class CShpUsekyList : public CEntityList<CRsShpUseky, CShpKindList>
{
public:
    CShpUsekyList();
};

class CShpPlochyList : public CEntityList<CRsShpPlochy, CShpKindList>
{
public:
    CShpPlochyList();
};
