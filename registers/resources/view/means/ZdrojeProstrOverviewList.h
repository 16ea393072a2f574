#pragma once

#include "registers/resources/view/means/ZdrojeProstrList.h"

// A read-only overview of the means resources of a fixed kind: the means list's lookups, context
// and detail form, with a report set of its own, no new rows, no deletions and no copy through
// the program's memory.
class CZdrojeProstrOverviewList : public CZdrojeProstrList
{
public:
    bool CanAddFromStored() override { return false; }
    void StoreRecord() override {}
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    CZdrojeProstrOverviewList(long overviewKind, int nReportSetId);
};
