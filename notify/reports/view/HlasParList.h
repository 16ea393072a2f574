#pragma once

#include "notify/reports/view/HlasSitList.h"

// The situation reports with their parameters: one row per parameter of a report's part, with the
// report's event, solver and reporting person as in the report overview; each column sorts the
// rows by the report and its parts after its own value.
class CHlasParList : public CHlasSitList
{
public:
    CHlasParList();

    bool AcceptRecord(CRsHlasSit& reports) override;
    void DefineColumns() override;
};
