#pragma once

#include "notify/dispatch/RsVzdUkol.h"
#include "product/entity/EntityForm.h"

class CRsAnZdroje;

// One remote task as the communication server wrote it, shown read-only: its states and times, the requirement's
// task and force, the event and the mobile resource; its buttons open those records.
class CVzdUkolForm : public CEntityForm<CRsVzdUkol>
{
public:
    static constexpr int kIdeVzdUkol = 8769;
    static constexpr int kNazKodZasl = 6936;
    static constexpr int kNazKodStavu = 6935;
    static constexpr int kDatZasl = 8771;
    static constexpr int kDatObdrz = 8780;
    static constexpr int kDatAktual = 8779;
    static constexpr int kIdeAnHrany = 6440;
    static constexpr int kDatZac = 6151;
    static constexpr int kCasAkt = 6042;
    static constexpr int kTextUkol = 8774;
    static constexpr int kIdeAnZdroje = 6449;
    static constexpr int kNazAnZdroje = 7152;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kSimulovana = 6760;
    static constexpr int kSkutecna = 6762;
    static constexpr int kKodMobEmail = 6906;
    static constexpr int kKodMobSpoje = 6908;
    static constexpr int kNazAnZdrojeMob = 7148;
    // The buttons.
    static constexpr int kUkolVice = 6294;
    static constexpr int kZdrojVice = 6293;
    static constexpr int kUdalostVice = 6202;
    static constexpr int kMobilVice = 6288;

    bool PrepareRecord(CRsVzdUkol& task) override;
    void OnInitialUpdate() override;
    bool IsEditable() override { return false; }
    bool CanAddNew() override { return false; }
    bool OnCommand(int nId, qintptr argument) override;

protected:
    explicit CVzdUkolForm(bool received);
    void OnRecordShown() override;

private:
    CRsVzdUkol* Task() const;
    // The key of the event's measure, read once more when the event arrived after the record was read; 0 without.
    long MeasureKey();
    void OpenTask();
    void OpenEvent();
    void OpenResource(int nTemplateId, int nButton, CRsAnZdroje* pResource);

    bool m_bReceived;
    CRsAnZdroje* m_pMobile = nullptr;
};

// A task sent to a mobile resource.
class CVzdUkolZasForm : public CEntityForm<CRsVzdUkolZas, CVzdUkolForm>
{
public:
    CVzdUkolZasForm() : CEntityForm(false) {}
};

// A fulfilment received from a mobile resource.
class CVzdUkolPriForm : public CEntityForm<CRsVzdUkolPri, CVzdUkolForm>
{
public:
    CVzdUkolPriForm() : CEntityForm(true) {}
};
