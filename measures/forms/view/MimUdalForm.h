#pragma once

#include "measures/RsOpa.h"
#include "product/entity/EntityForm.h"

// The solution of an emergency event: its solver with the solver's organisation, its name,
// identifier and note, whether the event is simulated or real, the automatic update and the remote
// transfer of its tasks; its buttons open the event's measure tree, state, evidence, document and
// the lists of tasks sent and fulfilments received.
class CMimUdalForm : public CEntityForm<CRsOpaKp>
{
public:
    static constexpr int kNazOrgRes = 7286;
    static constexpr int kNazRes = 7365;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kPoznAnPrj = 8797;
    static constexpr int kSimulovana = 6760;
    static constexpr int kSkutecna = 6762;
    static constexpr int kJeAutAkt = 8783;
    static constexpr int kDatPoslAkt = 8785;
    static constexpr int kJePrenUkol = 8784;
    static constexpr int kCasUkolMax = 8787;
    static constexpr int kZaslaneUkoly = 1594;
    static constexpr int kPrijataPlneni = 1600;
    static constexpr int kOpatreni = 8610;
    static constexpr int kStavAHlaseni = 8611;
    static constexpr int kEvidence = 8553;
    static constexpr int kDokument = 8552;

    CMimUdalForm();

    bool PrepareRecord(CRsOpaKp& solution) override;
    bool ValidateRecord() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    bool IsRealEvent() const;
};
