#pragma once

#include "measures/RsAnHrany.h"
#include "measures/forms/view/PrjTreeCaller.h"
#include "product/entity/EntityForm.h"
#include "product/entity/QelEditMemberDates.h"

#include <QList>
#include <memory>

class CPozList;
class CPozProstrList;
class CPozSilyList;
class CRsAnHranyPoz;
class CRsAnPrj;
class CRsOsoby;
class CSkuSilyList;

// One task of a measure or of the solution of an emergency event: its names, kind, duration,
// delay and state above, the means and the forces it requires on tabs, and for the solver the
// actual start and end of the task and of each force in action. Requirements are copied from
// task to task through the program's memory. A task is never added here.
class COpaKpUkolForm : public CEntityForm<CRsAnHrany>, public CQelTaskTimes
{
public:
    // Header.
    static constexpr int kNazOwner = 7137;
    static constexpr int kNazAnPrjHlv = 7143;
    static constexpr int kIdeAnPrjHlv = 6443;
    static constexpr int kNazAnPrj = 7141;
    static constexpr int kIdeAnPrj = 6442;
    static constexpr int kNazAnHrany = 7139;
    static constexpr int kIdeAnHrany = 6440;
    static constexpr int kPoznAnHrany = 7140;
    static constexpr int kKodUkolu = 6940;
    static constexpr int kKodStavu = 6935;
    static constexpr int kCasAkt = 6042;
    static constexpr int kCasZpo = 6053;
    // Page of the means.
    static constexpr int kIdeProstr = 6444;
    static constexpr int kPickIdeProstr = 7633;
    static constexpr int kNazProstrZdr = 7148;
    static constexpr int kPickNazProstr = 7637;
    static constexpr int kTypProstr = 7415;
    static constexpr int kNazCharProstr = 6431;
    static constexpr int kNazProstr = 7355;
    static constexpr int kIdeSkupinyProstr = 6544;
    static constexpr int kNazSkupinyProstr = 7377;
    static constexpr int kNazOrgProstr = 7306;
    static constexpr int kNazOrgStruktProstr = 7320;
    static constexpr int kKodPozProstr = 7221;
    static constexpr int kMnoProstr = 7035;
    static constexpr int kIdeMJ = 6482;
    static constexpr int kProstrList = 7850;
    static constexpr int kNewProstr = 7849;
    static constexpr int kZdrojProstrVice = 6292;
    static constexpr int kProstrVice = 6265;
    static constexpr int kSkupinaProstrVice = 6271;
    static constexpr int kOrgProstrVice = 6239;
    static constexpr int kOrgStruktProstrVice = 8565;
    // Page of the forces.
    static constexpr int kIdeSily = 6449;
    static constexpr int kPickIdeSily = 7635;
    static constexpr int kNazSilyZdr = 7152;
    static constexpr int kPickNazSily = 7640;
    static constexpr int kIdeSkupinySily = 6542;
    static constexpr int kNazSkupinySily = 7375;
    static constexpr int kNazOrgSily = 7286;
    static constexpr int kNazOrgStruktSily = 7316;
    static constexpr int kNazFunkceSily = 7206;
    static constexpr int kJeVyk = 7938;
    static constexpr int kJeRid = 7937;
    static constexpr int kPrijmeniSily = 7836;
    static constexpr int kJmenoSily = 6835;
    static constexpr int kIdeOsobySily = 6520;
    static constexpr int kKodPozSily = 7223;
    static constexpr int kMnoSily = 7090;
    static constexpr int kSilyList = 7940;
    static constexpr int kNewSily = 7939;
    static constexpr int kZdrojSilyVice = 6293;
    static constexpr int kSkupinaSilyVice = 6270;
    static constexpr int kOrgSilyVice = 6235;
    static constexpr int kOrgStruktSilyVice = 8563;
    static constexpr int kOsobaSilyVice = 6249;
    // Page of the times.
    static constexpr int kDatZac = 6154;
    static constexpr int kDatZacHod = 6160;
    static constexpr int kDatKon = 6113;
    static constexpr int kDatKonHod = 6119;
    static constexpr int kPlanDatZac = 6156;
    static constexpr int kPlanDatZacHod = 6163;
    static constexpr int kPlanDatKon = 6115;
    static constexpr int kPlanDatKonHod = 6121;
    static constexpr int kCopyPlan = 6088;
    static constexpr int kSkuList = 7941;
    static constexpr int kIdeSku = 6451;
    static constexpr int kNazSku = 7154;
    static constexpr int kPrijmeniSku = 7838;
    static constexpr int kJmenoSku = 6837;
    static constexpr int kIdeOsobySku = 6522;
    static constexpr int kStavSku = 6937;
    static constexpr int kSkuDatZac = 6158;
    static constexpr int kSkuDatZacHod = 6162;
    static constexpr int kSkuDatKon = 6117;
    static constexpr int kSkuDatKonHod = 6123;
    static constexpr int kZdrojSkuVice = 6294;
    static constexpr int kOsobaSkuVice = 6250;
    static constexpr int kZaslaneUkoly = 1538;
    static constexpr int kPrijataPlneni = 1600;
    // The memory of requirements.
    static constexpr int kStoreProstr = 9165;
    static constexpr int kTakeProstr = 9166;
    static constexpr int kStoreSily = 8285;
    static constexpr int kTakeSily = 8275;

    COpaKpUkolForm();
    ~COpaKpUkolForm() override;

    bool IsSolverMode() const { return m_bSolverMode; }

    bool PrepareRecord(CRsAnHrany& task) override;
    void OnInitialUpdate() override;
    void UpdateControlStates() override;
    bool CanDelete() override;
    bool CanAddNew() override;
    bool IsEditable() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    // State and duration from the actual dates, shown at once.
    void RefreshTimes() override;

    CPozProstrList* GetProstrList() const { return m_pProstrList; }
    CPozSilyList* GetSilyList() const { return m_pSilyList; }
    CSkuSilyList* GetSkuList() const { return m_pSkuList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordShown() override;

private:
    // One of the two memories: of means or of forces.
    struct SMemoryKind;
    static const SMemoryKind kMeansMemory;
    static const SMemoryKind kForcesMemory;
    void StoreToMemory(const SMemoryKind& kind);
    void TakeFromMemory(const SMemoryKind& kind);
    QList<long>* Memory(const SMemoryKind& kind) const;
    // Copies the stored requirement into the shown task; false ends the copying.
    bool CopyRequirement(long key, const SMemoryKind& kind, int& copied, int& duplicates);
    void CopyPlanToActual();
    void NewRequirement(CPozList* pList, std::initializer_list<int> cleared);
    // The organisation of the person that its linked form returns becomes the force resource's.
    void TakePersonsOrganisation(const CRsOsoby* pPerson);
    // Opens the form of a linked record shown on the page, in the record's own node.
    void OpenLinked(int nTemplateId, int nCtrlId, CZyrRecordset* pLinked, std::initializer_list<int> shownBy);
    void OpenOrganisationStructure(CZyrRecordset* pResource);
    void OpenSentTasks(int nTemplateId);
    // The form's own task is of this installation's node.
    bool IsOwnNodeTask() const;
    QString ControlText(int nId) const;
    void ShowComputedTexts();
    void ShowControlValue(int nId);

    bool m_bSolverMode = false;
    CPrjTreeCaller m_caller;
    std::unique_ptr<CRsAnPrj> m_pMainProject;
    CRsAnHranyPoz* m_pProstrRow = nullptr;
    CRsAnHranyPoz* m_pSilyRow = nullptr;
    CRsAnHranyPoz* m_pSkuRow = nullptr;
    CPozProstrList* m_pProstrList = nullptr;
    CPozSilyList* m_pSilyList = nullptr;
    CSkuSilyList* m_pSkuList = nullptr;
};
