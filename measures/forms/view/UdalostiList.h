#pragma once

#include "measures/RsOpa.h"
#include "product/entity/bases/EntityList.h"

// The solutions of a solver's simulated or real emergency events, with their event records and
// the duration of their own plans; the commands open the event's state, document, measure tree and
// evidence for the chosen solution.
class CUdalostiList : public CEntityList<CRsOpaKp>
{
public:
    CUdalostiList();

    bool AcceptRecord(CRsOpaKp& solutions) override;
    void SelectReportTemplate() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void DefineColumns() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    bool IsRealEvents() const { return m_bRealEvents; }

private:
    bool m_bRealEvents = false;
};
