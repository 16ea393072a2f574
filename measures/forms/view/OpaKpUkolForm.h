#pragma once

#include "measures/RsAnHrany.h"
#include "measures/forms/view/PrjTreeCaller.h"
#include "product/entity/bases/EntityForm.h"
#include "product/entity/fields/QelEditMemberDates.h"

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
    // Page of the times.
    static constexpr int kZaslaneUkoly = 1538;
    static constexpr int kPrijataPlneni = 1600;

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
