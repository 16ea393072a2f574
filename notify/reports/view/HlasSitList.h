#pragma once

#include "measures/RsHlas.h"
#include "product/entity/bases/EntityList.h"

// The overview of the situation reports with their events, the events' solutions and solvers and
// the reporting persons, by event and the newest report first.
class CHlasSitList : public CEntityList<CRsHlasSit>
{
public:
    // The right of a user bound to one solver, checked for deletions.
    static constexpr long kDeleteRight = 12;

    CHlasSitList();

    bool AcceptRecord(CRsHlasSit& reports) override;
    void DefineColumns() override;
};
