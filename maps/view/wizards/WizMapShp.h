#pragma once

#include "framework/ui/dialogs/ZyrPickRowPage.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <memory>

struct CQelParamCreate;
class CRsShp;
class CShpList;
class QComboBox;
class QRadioButton;

// The choice of how drawn coordinates are attached: a new map object, or one found by a search
// that has none, whose coordinates are replaced, or to whose coordinates they are added.
class CWizMapShpSel : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8600;
    static constexpr int kModeCount = 4;

    CWizMapShpSel();

    bool OnSetActive() override;
    int OnWizardNext() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // 0 new, 1 without coordinates, 2 replace, 3 add.
    int m_nMode = 0;

private:
    QRadioButton* Mode(int nMode) const;
    // The mode checked.
    int CheckedMode() const;
};

// The search criteria: the kind (preset, not changeable), the group, the name, the identifier and the note.
class CWizMapShpQuery : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8601;

    explicit CWizMapShpQuery(long kind);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Appends the search condition of the criteria to the request's filter.
    void BuildQueryCondition(CQelParamCreate& request) const;

    long m_nKind;
    long m_nShpSkup = 0; // 0: any group
    QString m_strNazShp;
    QString m_strIdeShp;
    QString m_strPozn;

private:
    QComboBox* Group() const;
};

// A new map object: its kind (preset) and its name, which must be given.
class CWizMapShpAdd : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8603;

    explicit CWizMapShpAdd(long kind);

    bool OnSetActive() override;
    int OnWizardBack() override;
    void DoDataExchange(CDataExchange* pDX) override;

    long m_nKind;
    QString m_strNazShp;
};

// The map objects of this installation's node that match the criteria, one of which is chosen.
class CWizMapShpList : public CZyrPickRowPage
{
public:
    static constexpr int kDialog = 8602;

    CWizMapShpList(const CWizMapShpSel& selection, const CWizMapShpQuery& query);
    ~CWizMapShpList() override;

    // The filter of the list: the objects without coordinates in mode 1, this node's, the criteria.
    QString BuildFilter() const;
    CShpList* GetList() const { return m_pList; }

protected:
    bool Requery() override;

private:
    const CWizMapShpSel& m_selection;
    const CWizMapShpQuery& m_query;
    std::unique_ptr<CRsShp> m_pShapes;
    CShpList* m_pList;
    long m_nOwnNode;
};

// "Výběr datového objektu pro předání mapových souřadnic".
class CWizMapShp : public CZyrPropertySheetEx
{
public:
    CWizMapShp(long kind, QWidget* parent = nullptr);
    ~CWizMapShp() override;

    void AddPages() override;

    CWizMapShpSel m_sel;
    CWizMapShpQuery m_query;
    CWizMapShpAdd m_add;
    CWizMapShpList m_list;
};
