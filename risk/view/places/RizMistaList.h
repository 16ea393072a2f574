#pragma once

#include "product/entity/bases/EntityList.h"
#include "risk/places/RsRizMista.h"

// The risk places of the node with their group, file marks, risk figures, building with its
// address and municipality, map objects and responsible person; opened from a group or a map
// object it shows the places of that group or that use the object.
class CRizMistaList : public CEntityList<CRsRizMista>
{
public:
    CRizMistaList();

    bool AcceptRecord(CRsRizMista& places) override;
    void DefineColumns() override;
};

// The risk places once per distinct threat type of their threats.
class CRizMistaOblastList : public CEntityList<CRsRizMista>
{
public:
    CRizMistaOblastList();

    bool AcceptRecord(CRsRizMista& places) override;
    void DefineColumns() override;
};
