#pragma once

#include "product/entity/EntityForm.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/view/ContactEntry.h"

class CSpojePracovList;

// The record of one workplace: its building (with the building's address and processor), its map
// object, its managing workplace, the lists of what it holds, and on two tab pages its contacts (a
// list with the controls of its current row) and its description.
class CPracovForm : public CEntityForm<CRsPracov>
{
public:
    static constexpr int kZakladni = 6387;
    static constexpr int kUmisteni = 6385;
    static constexpr int kRizeni = 6374;
    static constexpr int kSilySluzby = 6391;
    static constexpr int kProstory = 6369;

    static constexpr int kNazPracov = 7351;
    static constexpr int kIdePracov = 6528;
    static constexpr int kCharPracov = 7353;
    static constexpr int kPoznPracov = 7354;
    static constexpr int kJeKrizRiz = 6686;
    static constexpr int kJeObnova = 6713;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kPickBudovy = 7643;
    static constexpr int kBudovaVice = 6203;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kNazOrp = 7335;
    static constexpr int kMistnost = 7017;
    static constexpr int kNazOrg = 7334;
    static constexpr int kZprVice = 6235;
    static constexpr int kNazShp = 7370;
    static constexpr int kPickShp = 7710;
    static constexpr int kIdeShp = 6538;
    static constexpr int kShpVice = 6268;
    static constexpr int kRizikovaMista = 8825;
    static constexpr int kZobrazitVMape = 7000;
    static constexpr int kNazPracovVys = 7352;
    static constexpr int kPickPracovVys = 7703;
    static constexpr int kPracovVysVice = 6260;
    static constexpr int kSeznamPracujicich = 8575;
    static constexpr int kZdrojeSil = 8592;
    static constexpr int kZdrojeSluzeb = 8581;
    static constexpr int kPodrizenaPracoviste = 8574;
    static constexpr int kPodrizeneSklady = 8578;
    // The contacts page.
    static constexpr int kTypSpoje = 7423;
    static constexpr int kKodSpoje = 6931;
    static constexpr int kPopisSpoje = 7603;
    static constexpr int kJeKrizovy = 6685;
    static constexpr int kPorCisSpoje = 7733;
    static constexpr int kNoveSpojeni = 7975;
    static constexpr int kSpojeList = 7977;
    // The description page.
    static constexpr int kPopis = 7613;

    // The map data type of workplaces.
    static constexpr long kMapDataPracov = 4;

    CPracovForm();

    bool PrepareRecord(CRsPracov& workplace) override;
    void OnAfterSave() override;
    void OnBeginEdit() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CSpojePracovList* GetContactsList() const { return m_pContactsList; }

protected:
    void OnRecordShown() override;

private:
    // The key of the stored workplace; 0 for one never saved.
    long WorkplaceKey() const;
    void OpenWorkplaceList(int nTemplateId, long nOverviewKind = 0);
    void ShowInMap();
    // The managing workplace is a link of its own, written after the workplace.
    void SaveManagingWorkplace();
    // The workplace of this node named in the managing-workplace field, other than nPracov; 0 for none.
    long FindManagingWorkplace(long nPracov) const;
    // Shows the building's processor, address and municipality and proposes its map object.
    void TakeBuilding(long nBudovy);
    QString ControlText(int nId) const;

    SQelContactEntry m_contacts;
    CSpojePracovList* m_pContactsList = nullptr;
};

// The workplace form opened on a new workplace.
class CPracovFormAdd : public CPracovForm
{
public:
    CPracovFormAdd() { SetAddForm(true); }
};
