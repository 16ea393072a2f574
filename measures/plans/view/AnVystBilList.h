#pragma once

#include "measures/RsAnVystZdroje.h"
#include "measures/plans/view/PlanList.h"
#include "product/entity/bases/EntityList.h"

#include <span>

// The balance of one kind of resource in the plan of a main project: per resource its change of
// state, its need-time, its extremes and its stocks; Enter opens the event plan of that resource
// in that plan.
class CAnVystBilList : public CEntityList<CRsAnVystZdroje, CPlanList>
{
public:
    bool PrepareRecord(CRsAnVystZdroje& balance) override;
    bool AcceptRecord(CRsAnVystZdroje& balance) override;
    void DefineColumns() override;
    void OpenDetail() override;

protected:
    CAnVystBilList(long nKind, int nEventPlanTemplate, int nProcessorReport, int nSolverReport,
                   std::span<const SPlanColumn> columns);

private:
    long m_nKind;
    std::span<const SPlanColumn> m_columns;
};

// The balance of material means.
class CAnVystBilProstrList : public CAnVystBilList
{
public:
    CAnVystBilProstrList();
};

// The balance of forces, their quantities in whole numbers.
class CAnVystBilSilyList : public CAnVystBilList
{
public:
    CAnVystBilSilyList();
};
