#pragma once

#include "measures/RsOpa.h"
#include "product/entity/bases/EntityForm.h"

// The solution of an emergency event: its solver with the solver's organisation, its name,
// identifier and note, whether the event is simulated or real, the automatic update and the remote
// transfer of its tasks; its buttons open the event's measure tree, state, evidence, document and
// the lists of tasks sent and fulfilments received.
class CMimUdalForm : public CEntityForm<CRsOpaKp>
{
public:
    static constexpr int kZaslaneUkoly = 1594;
    static constexpr int kPrijataPlneni = 1600;

    CMimUdalForm();

    bool PrepareRecord(CRsOpaKp& solution) override;
    bool ValidateRecord() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    bool IsRealEvent() const;
};
