#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrPropertyPageEx.h"
#include "query/view/WizQTerms.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class CKodPrehleduCb;
struct CQelParamCreate;

// One criterion of a search page: the control whose value it takes, the form of its term and the
// column (a key term's prefix, a flag's fixed text, a date bound's operator).
struct SWizQCriterion
{
    int control = 0; // 0: a fixed term that always applies
    EWizQForm form = EWizQForm::Contains;
    QString column = {};
    // A value list ("(; = nebo)"): one term of the form per ";"-separated value.
    bool orList = false;
    // The criterion applies only while the overview combo shows this kind; -1: always.
    long overviewKind = -1;
    // The alternatives of an OR group, each a fixed term; the further columns of EitherColumn.
    std::vector<QString> alternatives = {};
};

// A value-buffer recordset of a page: it holds the bound values of its controls and is never saved.
struct SWizQBuffer
{
    CQelListFactory create;
    std::vector<int> controls;
    bool nodeOwned = true;
};

// A "..." button of a page: the lookup list it opens as a picker, its filter terms, the sort
// column (when the edit beside it holds text) and, when a row is picked, the values copied into
// the page: control or value id, the picked row's column (empty: cleared).
struct SWizQPicker
{
    int command;
    int templateId;
    int edit;
    QString sort = {};
    std::vector<SWizQCriterion> terms = {};
    std::vector<std::pair<int, QString>> copies = {};
    // The overview the pick switches to; -1: none.
    long overviewKind = -1;
};

// What a search page is, as a table: its dialog and header, its controls and value buffers, its
// criteria in the order their terms are appended, and what its finish opens.
struct SWizQPageDecl
{
    int dialogId = 0;
    int subtitleId = 0;
    std::vector<CZyrControlDecl> controls = {};
    std::vector<SWizQBuffer> buffers = {};
    std::vector<SWizQCriterion> criteria = {};
    std::vector<SWizQPicker> pickers = {};
    // Changing the first control empties the second (a control or a value id).
    std::vector<std::pair<int, int>> dependents = {};
    // Controls shown only while the overview combo shows the kind.
    std::vector<std::pair<int, long>> shownWithOverview = {};
    // The initial values of flag and text members ("N" for most flags).
    std::vector<std::pair<int, QString>> initial = {};
    // The list template opened, and the one of an overview kind where it differs.
    int listTemplate = 0;
    std::vector<std::pair<long, int>> overviewTemplates = {};
    // The overview combo's dialog; 0: the page offers no overview.
    int overviewDialog = 0;
    // The opened list shows the rows of every node; otherwise the context node becomes this
    // installation's node before the list opens.
    bool allNodes = true;
    QString sort = {};
    // The page can be a step of the map-drawing wizard.
    bool mapCapable = false;
};

// A search page: it interprets its declaration. Finish composes the condition of the filled
// criteria and asks the doc manager for the list template; inside the map-drawing wizard the
// page keeps the condition as its caption text and moves on instead.
class CWizQPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kHeaderTitle = 3155;
    static constexpr int kNodeControl = 7440;

    explicit CWizQPage(const SWizQPageDecl& decl);
    ~CWizQPage() override;

    // The node combo of a page whose rows belong to nodes, on a node buffer that belongs to no node.
    static CZyrControlDecl NodeControl();
    static SWizQBuffer NodeBuffer();
    // A text edit of a criterion; a combo that the node combo refills; a value list criterion.
    static CZyrControlDecl EditControl(int id, const QString& label);
    static CZyrControlDecl NodeLinked(int id, CZyrFieldFactory field, const QString& column, const QString& label);
    static SWizQCriterion ValueList(int control, EWizQForm form, const QString& column);

    const SWizQPageDecl& Decl() const { return m_decl; }

    // Appends the terms of the filled criteria to the request's filter; bWithNode: the node term
    // is wanted (a host with its own node term passes false).
    virtual void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode);
    // The list template of the finish, by the overview kind.
    virtual int ChooseTemplate() const;
    // What a page adds in its finish after the condition: terms, sort and template.
    virtual void CompleteFinish(CQelParamCreate& param, int& templateId);
    // Gives the recordset the joins of the list that the chosen template shows.
    virtual void PrepareListRecordset(CZyrRecordset* pSet);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override;
    bool UpdateControls() override;
    void ResetTargetTemplate() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The value of a text or flag member, or of a value the page keeps without a control.
    QString GetValue(int nId) const { return m_values.value(nId); }
    void SetValue(int nId, const QString& value);
    // The overview kind the combo shows; the pseudo-null without an overview combo.
    long GetOverviewKind() const;
    CKodPrehleduCb* GetOverviewCombo() const { return m_pOverview; }
    // The key chosen in a combo that shows a text; the pseudo-null otherwise.
    long GetChosenKey(int nCtrlId) const;
    // Opens the picker of the command.
    void Pick(int nCommand);
    // The value buffer that a control is bound to; null for an unbound control.
    CZyrRecordset* BufferOf(int nCtrlId) const;
    // The text a combo shows; empty for another control.
    QString ComboText(int nCtrlId) const;
    // The term builder for the program's database.
    CWizQTerms Terms() const;

protected:
    // The page runs inside the map-drawing wizard.
    bool InMapWizard() const;
    // The term of one criterion; empty when it does not apply.
    QString CriterionTerm(const SWizQCriterion& criterion, bool bWithNode) const;

private:
    // Enters each control that follows another among that control's linked or dependent ones.
    void LinkControls();
    void AppendTerms(QString& filter, const std::vector<SWizQCriterion>& criteria, bool bWithNode) const;

    const SWizQPageDecl& m_decl;
    QHash<int, QString> m_values;
    std::vector<std::unique_ptr<CZyrRecordset>> m_buffers;
    CKodPrehleduCb* m_pOverview = nullptr;
};
