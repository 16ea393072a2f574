#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/railway/infra/RsInfraVlecky.h"

// The sidings of the node with their owner and user; the full column set adds the description.
class CInfraVleckyList : public CEntityList<CRsInfraVlecky>
{
public:
    CInfraVleckyList();

    bool AcceptRecord(CRsInfraVlecky& sidings) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    // The overview that lists a siding once per picture.
    static constexpr int kPicturesOverview = 18;
    int m_nOverviewKind = 0;
};

// The sidings once per picture, in the pictures' order; the picture columns belong to the full
// column set.
class CInfraVleckyObrList : public CInfraVleckyList
{
public:
    CInfraVleckyObrList() { m_nOverviewKind = kPicturesOverview; }
};
