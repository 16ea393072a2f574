#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsOrgStrukt.h"

class CFunkceNazList;

// One unit of an organisation: its name, code, branch flag, head count and workplace with the
// workplace's building, its functions, on logistics nodes the node it is assigned to; its buttons lead to the
// organisation, the workplace and building, the unit's documents, persons, resources and
// contracts. Units are added in the structure tree, never here.
class COrgStruktForm : public CEntityForm<CRsOrgStrukt>
{
public:
    static constexpr int kUdaje = 6368;
    static constexpr int kUmisteni = 8165;
    static constexpr int kFunkce = 6358;
    // The row of the unit's lists below the groups.
    static constexpr int kSeznamy = 8591;

    static constexpr int kNazOrg = 7286;
    static constexpr int kOrgVice = 6235;
    static constexpr int kNazOrgStruktVys = 7322;
    static constexpr int kNazOrgStrukt = 7316;
    static constexpr int kIdeOrgStrukt = 6516;
    static constexpr int kJePobocka = 8882;
    static constexpr int kPocetPrac = 7579;
    static constexpr int kPusobnost = 8568;
    static constexpr int kUkoly = 8569;
    static constexpr int kSeznamPracovniku = 8567;
    static constexpr int kNazPracov = 7351;
    static constexpr int kPickPracov = 7703;
    static constexpr int kPracovVice = 6260;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kBudovaVice = 6203;
    static constexpr int kFunkceList = 6394;
    static constexpr int kNazFunkce = 7206;
    static constexpr int kPorFunkce = 7737;
    static constexpr int kNovaFunkce = 6393;
    static constexpr int kZdrojeSil = 8592;
    static constexpr int kZdrojeProstredku = 8593;
    static constexpr int kZdrojeSluzeb = 8581;
    static constexpr int kSmlouvy = 8583;
    static constexpr int kGidUzlu = 8694;

    COrgStruktForm();

    bool PrepareRecord(CRsOrgStrukt& unit) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    bool CanAddNew() override { return false; }
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;

    CFunkceNazList* GetFunctionsList() const { return m_pFunctionsList; }

private:
    // The key of the stored unit; 0 for one never saved.
    long UnitKey() const;
    // A new unit is saved first; the unit becomes the context unit of the view opened.
    void OpenDocumentOfUnit(int nTemplateId);
    // Only for a stored unit: the unit becomes the context unit of the list opened.
    void OpenListOfUnit(int nTemplateId);
    QString ControlText(int nId) const;

    CFunkceNazList* m_pFunctionsList = nullptr;
};

// The unit form registered for adding a unit.
class COrgStruktFormAdd : public COrgStruktForm
{
public:
    COrgStruktFormAdd() { SetAddForm(true); }
};
