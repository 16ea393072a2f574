#pragma once

#include "product/entity/EntityForm.h"
#include "registers/persons/RsOsoby.h"

class COsobyFunkceList;
class CRsOsobyFunkce;
class CRsSpoje;
class CSpojeList;

// The record of one person: organisation, titles and names, both addresses with their
// municipality, district and region, the flags and notes, and on two tab pages the person's
// contacts and functions, each an embedded list with the controls of its current row.
class COsobyForm : public CEntityForm<CRsOsoby>
{
public:
    // Outside the tabs.
    static constexpr int kNazOrg = 7286;
    static constexpr int kPickOrg = 7673;
    static constexpr int kOrgVice = 6235;
    static constexpr int kTitulPred = 8017;
    static constexpr int kJmeno = 6835;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kTitulZa = 8020;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kRodneCislo = 7871;
    static constexpr int kDatNarozeni = 6123;
    static constexpr int kOrgKontakt = 7527;
    static constexpr int kUliceTrv = 8080;
    static constexpr int kPscTrv = 7861;
    static constexpr int kMistoTrv = 7024;
    static constexpr int kHledatTrv = 9020;
    static constexpr int kNazOrpTrv = 9170;
    static constexpr int kOkresTrv = 9172;
    static constexpr int kKrajTrv = 9174;
    static constexpr int kUlicePrech = 8079;
    static constexpr int kPscPrech = 7860;
    static constexpr int kMistoPrech = 7023;
    static constexpr int kHledatPrech = 9021;
    static constexpr int kNazOrpPrech = 7338;
    static constexpr int kOkresPrech = 7511;
    static constexpr int kKrajPrech = 7513;
    static constexpr int kPohlavi = 7590;
    static constexpr int kPocetDeti = 7573;
    static constexpr int kJeVojak = 6800;
    static constexpr int kJeStatutar = 6781;
    static constexpr int kJeOdpZdrojeProstr = 6719;
    static constexpr int kJeRaDevi = 9107;
    static constexpr int kPoznOsoby = 7805;
    static constexpr int kMistnost = 7017;
    static constexpr int kJeCovidPass = 9104;
    static constexpr int kPoznCovidPass = 9105;
    static constexpr int kMistnostZkpn = 9106;
    static constexpr int kKvalifikace = 6251;
    static constexpr int kBezpOpravneni = 6252;
    static constexpr int kVojenskeUdaje = 6256;
    static constexpr int kZdrojeSilOsoby = 8594;
    // The contacts page.
    static constexpr int kTypSpoje = 7423;
    static constexpr int kKodSpoje = 6931;
    static constexpr int kPopisSpoje = 7603;
    static constexpr int kSpojeJeHlavni = 6670;
    static constexpr int kJeAdresyTrv = 6588;
    static constexpr int kJeAdresyPrech = 6587;
    static constexpr int kJeKrizovy = 6685;
    static constexpr int kJeEvak = 6598;
    static constexpr int kJeZkpn = 6599;
    static constexpr int kPorCisSpoje = 7733;
    static constexpr int kNoveSpojeni = 7975;
    static constexpr int kSpojeList = 7977;
    // The functions page.
    static constexpr int kNazOrgStrukt = 7316;
    static constexpr int kPickOrgStrukt = 7688;
    static constexpr int kOrgStruktVice = 8563;
    static constexpr int kNazFunkce = 7206;
    static constexpr int kPickFunkce = 7659;
    static constexpr int kFunkceJeHlavni = 6671;
    static constexpr int kDatZacFunkce = 6158;
    static constexpr int kDatKonFunkce = 6117;
    static constexpr int kNovaFunkce = 6393;
    static constexpr int kZdrojeSilFunkce = 8592;
    static constexpr int kPrevzitZdrojeSil = 8593;
    static constexpr int kFunkceList = 6394;
    // The group boxes.
    static constexpr int kGrpTrv = 9175;
    static constexpr int kGrpPrech = 9176;
    static constexpr int kGrpDalsi = 9177;

    COsobyForm();

    bool PrepareRecord(CRsOsoby& person) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    void OnBeginEdit() override;
    void SelectReportTemplate() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    void UpdateControlStates() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;

    CSpojeList* GetContactsList() const { return m_pContactsList; }
    COsobyFunkceList* GetFunctionsList() const { return m_pFunctionsList; }
    CRsSpoje* GetContactRow() const { return m_pContactRow; }
    CRsOsobyFunkce* GetFunctionRow() const { return m_pFunctionRow; }

private:
    QString ControlText(int nId) const;
    // Another person of the record's node and organisation carries the record's first name and
    // surname.
    bool HasNamesake() const;
    // The function row holds nothing the user could have meant to save.
    bool IsFunctionRowEmpty() const;
    bool HasContextOrg() const;
    // The person is saved when new or edited; false when that did not succeed.
    // The organisation edit takes a pick only for a new person of no context organisation.
    bool TakesOrganisation() const;
    // A picked unit fills the unit name, and the organisation when it takes one; the unit's row
    // becomes the function row's unit.
    void TakeUnit(long nOrgStrukt);
    // A picked building's address fills the street, postcode and place of the address searched.
    void TakeAddress(int nId, long nBudovy);
    // The force resources of the function row's function or of the person.
    void OpenForceResources(int nId);
    // The structure of the function row's unit's organisation, which the form keeps to from then on.
    void OpenOrgStructure();
    // The person of the form into the force resources of the function row shown.
    void TakeOverForceResources();
    // The qualification of the person, saved first when new.
    void OpenQualification();
    // The buildings whose address holds any of the ";"-separated values of the address's street,
    // postcode and place, to pick one of them.
    void SearchAddress(int nId);

    CRsSpoje* m_pContactRow = nullptr;
    CRsOsobyFunkce* m_pFunctionRow = nullptr;
    CSpojeList* m_pContactsList = nullptr;
    COsobyFunkceList* m_pFunctionsList = nullptr;
};

// The person form opened on a new person.
class COsobyFormAdd : public COsobyForm
{
public:
    COsobyFormAdd() { SetAddForm(true); }
};
