#pragma once

#include "measures/RsAnVystPrj.h"
#include "measures/plans/view/PlanList.h"
#include "product/entity/bases/EntityList.h"

// The project plan of a main project: one row per place of a project in its tree, with its
// earliest and latest times or dates, the delay it has in its parent network and who is
// responsible for it; Enter opens the form of the measure, procedure or event solution.
class CAnVystPrjList : public CEntityList<CRsAnVystPrj, CPlanList>
{
public:
    CAnVystPrjList();

    bool PrepareRecord(CRsAnVystPrj& plan) override;
    bool AcceptRecord(CRsAnVystPrj& plan) override;
    void DefineColumns() override;
    void OpenDetail() override;

    // The form of a plan row by its solution kind and whether it is the main project's own row.
    static int ProjectTemplate(long solution, bool mainProjectRow);
};

// The project plan without the main project's own row.
class CAnVystPrjNoHlvList : public CAnVystPrjList
{
public:
    bool AcceptRecord(CRsAnVystPrj& plan) override;
};
