#pragma once

#include "product/entity/EntityForm.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/view/ContactEntry.h"

class CRsOsoby;
class CSpojeList;

// The identification data of one plan processor that open every crisis plan: its organisation and
// department, its address, its responsible person, its territorial authority, the workplace charged with
// the work with its address, and the processor's contacts: a list with the controls of its current row.
class CZpridentForm : public CEntityForm<CRsZpr>
{
public:
    static constexpr int kUdaje = 7519;
    static constexpr int kPracoviste = 7824;
    static constexpr int kNazOrg = 7286;
    static constexpr int kNazZpr = 7461;
    static constexpr int kUliceZpr = 8081;
    static constexpr int kPSCZpr = 7862;
    static constexpr int kMistoZpr = 7027;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kOsobaVice = 6249;
    static constexpr int kNazUsuOrg = 7437;
    static constexpr int kPickUsuOrg = 7686;
    static constexpr int kUsuOrgVice = 6280;
    static constexpr int kNazPrac = 7350;
    static constexpr int kUlicePrac = 8078;
    static constexpr int kPSCPrac = 7859;
    static constexpr int kMistoPrac = 7022;
    static constexpr int kTypSpoje = 7423;
    static constexpr int kKodSpoje = 6931;
    static constexpr int kPopisSpoje = 7603;
    static constexpr int kNoveSpojeni = 7975;
    static constexpr int kSpojeList = 7977;

    CZpridentForm();

    bool PrepareRecord(CRsZpr& processor) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBeginEdit() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CSpojeList* GetContactsList() const { return m_pContactsList; }

private:
    QString ControlText(int nId) const;
    void TakePerson(CRsOsoby& picked);

    // The processor's contacts and the one shown in the contact fields.
    SQelContactEntry m_contacts;
    CSpojeList* m_pContactsList = nullptr;
};
