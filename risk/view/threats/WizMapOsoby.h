#pragma once

#include "framework/ui/dialogs/ZyrPickRowPage.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>
#include <memory>

class CRsSkupiny;
class CSkupinyList;
class CZyrRecordView;
class QComboBox;
class QRadioButton;
struct SMapOsobyChoice;

// A page of three choices, the first checked at the start.
class CWizMapOsobyChoicePage : public CZyrPropertyPageEx
{
public:
    CWizMapOsobyChoicePage(const CZyrFormDecl& declaration, int nSubtitleId);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nChoice = 0;

protected:
    QRadioButton* Choice(int i) const;
};

// Which persons: the residents, the workers, or both.
class CWizMapOsobyTyp : public CWizMapOsobyChoicePage
{
public:
    static constexpr int kDialog = 8618;

    CWizMapOsobyTyp();
    bool OnSetActive() override;
};

// Into which group: a new one, or one found and replaced or added to.
class CWizMapOsobySel : public CWizMapOsobyChoicePage
{
public:
    static constexpr int kDialog = 8614;

    CWizMapOsobySel();
    bool OnSetActive() override;
    int OnWizardNext() override;
};

// The criteria of the group search: name, identifier, type and note.
class CWizMapOsobyQuery : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8615;

    CWizMapOsobyQuery();
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The condition of the criteria given, empty for none.
    QString BuildQueryCondition() const;

    QString m_strNazSkupiny;
    QString m_strIdeSkupiny;
    long m_nTypuSkupiny = 0; // 0: any
    QString m_strPozn;

private:
    QComboBox* Type() const;
};

// The new group's name, which must be given and be new in this node, and identifier.
class CWizMapOsobyAdd : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8617;

    CWizMapOsobyAdd();
    bool OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;
    void DoDataExchange(CDataExchange* pDX) override;

    QString m_strNazSkupiny;
    QString m_strIdeSkupiny;
};

// The groups of this node that match the criteria, one of which is chosen.
class CWizMapOsobyList : public CZyrPickRowPage
{
public:
    static constexpr int kDialog = 8616;

    explicit CWizMapOsobyList(const CWizMapOsobyQuery& query);
    ~CWizMapOsobyList() override;

    CSkupinyList* GetList() const { return m_pList; }

protected:
    bool Requery() override;

private:
    const CWizMapOsobyQuery& m_query;
    std::unique_ptr<CRsSkupiny> m_pGroups;
    CSkupinyList* m_pList;
    long m_nOwnNode;
};

// The wizard of the persons in a map area or in a threat's buildings.
class CWizMapOsoby : public CZyrPropertySheetEx
{
public:
    explicit CWizMapOsoby(QWidget* parent = nullptr);
    ~CWizMapOsoby() override;
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was chosen.
    static bool Ask(QWidget* parent, SMapOsobyChoice& choice);
    // Writes the persons of the map area (its key), or of the threat's buildings (nShp -1), from
    // the form; on success the group written becomes the context's and its forces open.
    static bool RunFrom(CZyrRecordView& form, long nShp, long nOhrozeni);

    CWizMapOsobyTyp m_typ;
    CWizMapOsobySel m_sel;
    CWizMapOsobyQuery m_query;
    CWizMapOsobyAdd m_add;
    CWizMapOsobyList m_list;
};
