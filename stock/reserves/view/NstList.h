#pragma once

#include "product/entity/bases/EntityList.h"
#include "stock/reserves/RsNst.h"

// The archive transfer files of the node in the order of their identifiers, with the node they
// belong to and their stored file.
class CNstList : public CEntityList<CRsNstArchiv>
{
public:
    CNstList();

    bool AcceptRecord(CRsNstArchiv& files) override;
    void DefineColumns() override;
};

// The update transfer files of the node, newest first.
class CNstUpdList : public CEntityList<CRsNstUpdate>
{
public:
    CNstUpdList();

    bool AcceptRecord(CRsNstUpdate& files) override;
    void DefineColumns() override;
};

// The stored file and the node's name joined to the rows, in the order of the sort.
bool NstJoinList(CRsNst& files, const QString& sort);
