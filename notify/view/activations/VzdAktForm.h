#pragma once

#include "notify/dispatch/RsVzdAkt.h"
#include "product/entity/EntityForm.h"

// One activation: its state as the communication server reports it, its code, and the event and measure it
// started; its buttons open the code, the event, and the messages and tasks of the activation.
class CVzdAktForm : public CEntityForm<CRsVzdAkt>
{
public:
    static constexpr int kIdeVzdAkt = 8755;
    static constexpr int kNazKodVzdKod = 8758;
    static constexpr int kNazStavVzdAkt = 8760;
    static constexpr int kJeMistni = 8768;
    static constexpr int kVlozeno = 8762;
    static constexpr int kDatAkt = 6100;
    static constexpr int kDatPotvrzOde = 8764;
    static constexpr int kDatPotvrzPri = 8766;
    static constexpr int kIdeVzdKod = 8751;
    static constexpr int kNazVzdKod = 8753;
    static constexpr int kAktivoval = 8754;
    static constexpr int kKodMobSpoje = 6908;
    static constexpr int kTextZpravy = 8016;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kDatZacRes = 8803;
    static constexpr int kSimulovana = 6760;
    static constexpr int kSkutecna = 6762;
    // The buttons.
    static constexpr int kKodVice = 6203;
    static constexpr int kUdalostVice = 6202;
    static constexpr int kPrijateZpravy = 1540;
    static constexpr int kZaslaneZpravy = 1537;
    static constexpr int kZaslaneUkoly = 1538;
    static constexpr int kPrijataPlneni = 1600;

    CVzdAktForm();
    bool PrepareRecord(CRsVzdAkt& activation) override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void OnRecordShown() override;

private:
    // The key of the activation shown; 0 without one.
    long ActivationKey() const;
    // The key of the event's measure; 0 without one.
    long MeasureKey() const;
    void OpenCode();
    void OpenEvent();
};
