#pragma once

#include "measures/RsAnVystUdal.h"
#include "measures/plans/view/PlanList.h"
#include "product/entity/bases/EntityList.h"

#include <vector>

// The event plan of one kind of resource: every change of a resource's state or need at the start
// or end of a task, at its time (or date for a solver), of one main project or of all, of one
// resource when the context names it; Enter opens the task form of the plan's kind.
class CAnVystZdrojeList : public CEntityList<CRsAnVystUdal, CPlanList>
{
public:
    bool PrepareRecord(CRsAnVystUdal& events) override;
    bool AcceptRecord(CRsAnVystUdal& events) override;
    void DefineColumns() override;
    void OpenDetail() override;

protected:
    CAnVystZdrojeList(long nKind, int nProcessorReport, int nSolverReport,
                      std::vector<std::span<const SPlanColumn>> columns);

private:
    long m_nKind;
    long m_nResource;
    // The column tables in their order.
    std::vector<std::span<const SPlanColumn>> m_columns;
};

// The event plan of material means.
class CAnVystZdrojeProstrList : public CAnVystZdrojeList
{
public:
    CAnVystZdrojeProstrList();
};

// The event plan of forces, their quantities in whole numbers.
class CAnVystZdrojeSilyList : public CAnVystZdrojeList
{
public:
    CAnVystZdrojeSilyList();
};
