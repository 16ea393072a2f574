#pragma once

#include "notify/dispatch/RsVzdAkt.h"
#include "product/entity/bases/EntityForm.h"

// One activation: its state as the communication server reports it, its code, and the event and measure it
// started; its buttons open the code, the event, and the messages and tasks of the activation.
class CVzdAktForm : public CEntityForm<CRsVzdAkt>
{
public:
    // The buttons.
    static constexpr int kPrijateZpravy = 1540;
    static constexpr int kZaslaneZpravy = 1537;
    static constexpr int kZaslaneUkoly = 1538;
    static constexpr int kPrijataPlneni = 1600;

    CVzdAktForm();
    bool PrepareRecord(CRsVzdAkt& activation) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void OnInitialUpdate() override;
    void OnRecordShown() override;
    // The code and the measure are looked up as typed: the form adds neither.
    bool NeedsCodeListCheck(int nCtrlId) override;

private:
    // The key of the activation shown; 0 without one.
    long ActivationKey() const;
    // The key of the event's measure; 0 without one.
    long MeasureKey() const;
    void OpenCode();
    void OpenEvent();
};
