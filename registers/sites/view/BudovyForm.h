#pragma once

#include "product/core/QelCommandIds.h"
#include "product/entity/EntityForm.h"
#include "registers/sites/RsBudovy.h"

// The record of one building or area and the hub of what belongs to it: its description pages,
// the lists of its warehouses, workplaces and persons, its owner's, processor's and competent
// person's forms, and the show-in-map command.
class CBudovyForm : public CEntityForm<CRsBudovy>
{
public:
    static constexpr int kZakladni = 8066;
    static constexpr int kKompetence = 6356;
    static constexpr int kPoctyOsob = 6360;
    static constexpr int kDalsi = 6371;
    static constexpr int kProstory = 6377;

    static constexpr int kNazBudovy = 7156;
    static constexpr int kIdeBudovy = 6452;
    static constexpr int kPopisBudovy = 7602;
    static constexpr int kNazOrgMaj = 7301;
    static constexpr int kPickOrgMaj = 7678;
    static constexpr int kOrgMajVice = 6238;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kZkrBudovy = 8160;
    static constexpr int kNazOrp = 7337;
    static constexpr int kNazCzNuts = 7507;
    static constexpr int kNazKatUzemi = 7219;
    static constexpr int kNazOrgZpr = 7334;
    static constexpr int kZprVice = 6235;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kJmeno = 6835;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kOsobyVice = 6249;
    static constexpr int kVztahOrg = 8139;
    static constexpr int kKapZdrav = 6846;
    static constexpr int kKapUbyt = 6845;
    static constexpr int kKapStrav = 6844;
    static constexpr int kMnoOsobBydl = 6847;
    static constexpr int kSeznamBydlicich = 8579;
    static constexpr int kMnoOsobPrac = 6848;
    static constexpr int kSeznamPracujicich = 8575;
    static constexpr int kMnoOsobDalsi = 8654;
    static constexpr int kMnoOsobMax = 6849;
    static constexpr int kPrepocitatOsoby = kCmdRecountBuildingPersons;
    static constexpr int kNazShp = 7370;
    static constexpr int kPickShp = 7710;
    static constexpr int kIdeShp = 6538;
    static constexpr int kShpVice = 6268;
    static constexpr int kGps = 8120;
    static constexpr int kVyska = 8118;
    static constexpr int kZobrazitVMape = 7000;
    static constexpr int kCesty = 6205;
    static constexpr int kPlany = 6207;
    static constexpr int kRozvody = 6208;
    static constexpr int kStrezeni = 6209;
    static constexpr int kOstatni = 6206;
    static constexpr int kRizikovaMista = 8825;
    static constexpr int kJeZelDoprava = 6823;
    static constexpr int kSeznamSkladu = 8578;
    static constexpr int kSeznamPracovist = 8574;

    // The map data type of buildings and areas.
    static constexpr long kMapDataBudovy = 1;

    CBudovyForm();

    bool PrepareRecord(CRsBudovy& building) override;
    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool ValidateRecord() override;
    // A new building stays shown once saved, whatever condition the form was opened with.
    // A new building belongs to this installation's node, whichever node's building is shown.
    bool CanAddNew() override { return true; }
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    void OpenDescription(int nTemplateId);
    // Opens the template of a list of the stored building's rows; nothing for an unsaved one.
    void OpenBuildingList(int nTemplateId);
    void OpenPersons(long nOverviewKind);
    void ShowInMap();
    // Saves the building first; the counts it shows are read again after the recount.
    void RecountPersons();
    QString ControlText(int nId) const;
    // The key of the stored building; 0 for one never saved.
    long BuildingKey() const;
};

// The building form opened on a new building.
class CBudovyFormAdd : public CBudovyForm
{
public:
    CBudovyFormAdd() { SetAddForm(true); }
};
