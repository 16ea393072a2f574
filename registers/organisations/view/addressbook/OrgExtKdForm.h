#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsOrg.h"

#include <vector>

// The organisation of the address book: its name, abbreviation, activity, seat address, numbers,
// classification flags and map object, beside its main contacts and three contact persons (read
// only, kept in their own views), and the hub that opens every view of the organisation.
class COrgExtKdForm : public CEntityForm<CRsOrg>
{
public:
    // Tabs, group boxes.
    static constexpr int kTabOrganizace = 0;
    static constexpr int kTabSpojeni = 1;
    static constexpr int kTabMapa = 2;
    static constexpr int kTabZarazeni = 3;
    static constexpr int kTabSouvisejici = 4;
    static constexpr int kUdaje = 7519;
    static constexpr int kKontaktniOsoby = 7523;
    static constexpr int kMapovyObjekt = 7522;
    static constexpr int kZarazeni = 7520;

    static constexpr int kNazOrg = 7286;
    static constexpr int kIdeOrg = 6513;
    static constexpr int kNazCinnosti = 7161;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kHledatAdresu = 9019;
    static constexpr int kIco = 6434;
    static constexpr int kDic = 6301;
    static constexpr int kNazOrp = 7337;
    static constexpr int kOkres = 7507;
    static constexpr int kKraj = 7509;
    static constexpr int kTelefon = 8012;
    static constexpr int kFax = 6352;
    static constexpr int kEmail = 6336;
    static constexpr int kWeb = 8141;
    static constexpr int kKontakt1 = 6960;
    static constexpr int kKontakt2 = 6961;
    static constexpr int kKontakt3 = 6962;
    static constexpr int kNazShp = 7370;
    static constexpr int kPickShp = 7710;
    static constexpr int kIdeShp = 6538;
    static constexpr int kShpVice = 6268;
    static constexpr int kZobrazitVMape = 7000;
    static constexpr int kJeSubjHM = 6784;
    static constexpr int kJeSubjND = 6786;
    static constexpr int kJeSubjMD = 6785;
    static constexpr int kJeOchrOrg = 6720;
    static constexpr int kJeVlastVle = 6799;
    static constexpr int kJePrimRiz = 6787;
    static constexpr int kJeOstPrimRiz = 6788;
    static constexpr int kJeOrgSlSt = 6789;
    static constexpr int kJeUrcVzdZar = 6790;
    static constexpr int kUzivRozlis = 8096;
    static constexpr int kRedIzo = 8098;
    static constexpr int kPredmetyND = 6262;
    static constexpr int kPredmetyMD = 6261;
    static constexpr int kPredmetyOchr = 6263;
    static constexpr int kOsoby = 8567;
    static constexpr int kStruktura = 8563;
    static constexpr int kSpojeni = 8584;
    static constexpr int kSmlouvy = 8583;
    static constexpr int kBudovyVlastni = 8540;
    static constexpr int kZdrojeSil = 8592;
    static constexpr int kZdrojeProstredku = 8593;
    static constexpr int kZdrojeSluzeb = 8581;
    static constexpr int kPracoviste = 8574;
    static constexpr int kBudovyUziva = 8541;
    static constexpr int kRizikovaMista = 8825;
    static constexpr int kPopis = 8572;
    static constexpr int kSpolupracujici = 8585;

    explicit COrgExtKdForm(int nTemplateId = 0);
    ~COrgExtKdForm() override;

    bool PrepareRecord(CRsOrg& org) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    // A new organisation stays shown once saved, whatever condition the form was opened with.

    // The condition of the address search of the street, postcode and place texts.
    static QString AddressCondition(const QString& street, const QString& postcode, const QString& place);

private:
    QString ControlText(int nId) const;
    void SetControlText(int nId, const QString& text);
    // The stored organisation's key; 0 for one never saved.
    long OrgKey() const;
    // Saves a new organisation first; false when it stays unsaved.
    bool SaveFirst();
    void OpenForOrganisation(int nTemplateId);
    void OpenWithKey(int nTemplateId);
    void SearchAddress();
    void ShowInMap();

    // The buildings that the address search picks from; none without their module.
    std::unique_ptr<CZyrRecordset> m_pBuildings;
    // The organisation's contact persons that the person fields show, in their fields' order; null without their
    // module.
    std::vector<CZyrRecordset*> m_persons;
};

// The organisation form opened for a new organisation.
class COrgExtKdFormAdd : public COrgExtKdForm
{
public:
    COrgExtKdFormAdd();
};
