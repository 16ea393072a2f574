#pragma once

#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "query/view/pages/WizQTerms.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class CKodPrehleduCb;
struct CQelParamCreate;
class CWizQPage;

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
    // The criterion applies only while its control holds this value (a flag: instead of "A").
    QString whenValue = {};
    // The criterion gives way while this control or value holds text (a picked identifier).
    int unlessFilled = 0;
    // The criterion applies only while this answers true (an edition, an overview); none: always.
    bool (*applies)(const CWizQPage& page) = nullptr;
    // The text is sought in each of these columns instead, the terms joined by OR in parentheses.
    std::vector<QString> columns = {};
};

// A value-buffer recordset of a page: it holds the bound values of its controls and is never saved.
struct SWizQBuffer
{
    CQelListFactory create;
    std::vector<int> controls;
    bool nodeOwned = true;
    // Marks the lookups the bound columns need; null: the buffer is prepared without lookups.
    void (*prepare)(CZyrRecordset& buffer) = nullptr;
    // The combos bound to the buffer offer an empty item.
    bool emptyItem = true;
    // Sets what the new row starts with where it is not the recordset's default.
    void (*added)(CZyrRecordset& buffer) = nullptr;
};

// A control that follows another: a linked one refills when the source changes (a search combo
// then lists what the source's node uses), a dependent one is cleared. A control that follows one
// other says so in its declaration (`follows`); one that follows several is entered in the
// page's links, one row per source.
struct SWizQLink
{
    int source;
    int follower;
    EZyrControlLink link = EZyrControlLink::Linked;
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
    // The list is scoped to the processors or the solvers of its projects.
    bool processorScope = false;
    bool solverScope = false;
    // The template by the value of the page's template control, where it differs.
    std::vector<std::pair<QString, int>> valueTemplates = {};
    // The sort applies whether the edit holds text or not.
    bool sortAlways = false;
};

// The rows of several parts of a declaration table, in their order.
template <class T> std::vector<T> WizQJoined(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What a search page is, as a table: its dialog and header, its controls and value buffers, its
// criteria in the order their terms are appended, and what its finish opens.
struct SWizQPageDecl
{
    int dialogId = 0;
    int subtitleId = 0;
    // The header title; 0: that of the search pages.
    int titleId = 0;
    std::vector<CZyrControlDecl> controls = {};
    std::vector<SWizQBuffer> buffers = {};
    std::vector<SWizQCriterion> criteria = {};
    std::vector<SWizQPicker> pickers = {};
    // Changing the first control (an edit, or a combo the user chooses in) empties the second
    // (a control or a value id).
    std::vector<std::pair<int, int>> dependents = {};
    std::vector<SWizQLink> links = {};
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
    // The opened list is scoped to the processors or the solvers of its projects.
    bool processorScope = false;
    bool solverScope = false;
    // The control or value whose value chooses the template among valueTemplates.
    int templateControl = 0;
    std::vector<std::pair<QString, int>> valueTemplates = {};
    // Groups of radio buttons; the value of a group, kept under its first button's id, is the
    // position of the checked button.
    std::vector<std::vector<int>> radioGroups = {};
};

// A search page: it interprets its declaration. Finish composes the condition of the filled
// criteria and asks the doc manager for the list template; inside the map-drawing wizard the
// page keeps the condition as its caption text and moves on instead.
class CWizQPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kHeaderTitle = 3155;

    explicit CWizQPage(const SWizQPageDecl& decl);
    ~CWizQPage() override;

    // The node combo of a page whose rows belong to nodes, on a node buffer that belongs to no node.
    static CZyrControlDecl NodeControl();
    static SWizQBuffer NodeBuffer();
    // The region, district and municipality combos over a municipality buffer: their controls,
    // buffer, chain under the node combo and their three exact terms.
    static std::vector<CZyrControlDecl> RegionControls();
    static SWizQBuffer RegionBuffer();
    static std::vector<SWizQLink> RegionLinks();
    static std::vector<SWizQCriterion> RegionCriteria();
    // A text edit of a criterion; a combo that the node combo refills; a value list criterion.
    static CZyrControlDecl EditControl(int id, const QString& label);
    static CZyrControlDecl NodeLinked(int id, CZyrFieldFactory field, const QString& column, const QString& label);
    static SWizQCriterion ValueList(int control, EWizQForm form, const QString& column);

    const SWizQPageDecl& Decl() const { return m_decl; }

    // Appends the terms of the filled criteria to the request's filter; bWithNode: the node term
    // is wanted (a host with its own node term passes false).
    virtual void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode);
    // The list template of the finish, by the overview kind or the template control.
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

    // The value of a text or flag member, of a value the page keeps without a control, or the
    // text that a control bound to a buffer shows.
    QString GetValue(int nId) const;
    void SetValue(int nId, const QString& value);
    // The overview kind the combo shows; the pseudo-null without an overview combo.
    long GetOverviewKind() const;
    CKodPrehleduCb* GetOverviewCombo() const { return m_pOverview; }
    // The key chosen in a combo that shows a text; the pseudo-null otherwise.
    long GetChosenKey(int nCtrlId) const;
    // The overview a search command presets: chosen after the remembered values come back.
    void SetPresetOverview(long kind) { m_nPresetOverview = kind; }
    bool RestoreControlValues() override;
    // Opens the picker of the command.
    void Pick(int nCommand);
    // The template the picker opens; a page whose choices select another list overrides it.
    virtual int ChoosePickerTemplate(const SWizQPicker& picker) const;
    // The value buffer that a control is bound to; null for an unbound control.
    CZyrRecordset* BufferOf(int nCtrlId) const;
    // The text a combo shows; empty for another control.
    QString ComboText(int nCtrlId) const;

protected:
    // The page runs inside the map-drawing wizard.
    bool InMapWizard() const;
    // The terms of the criteria appended to the filter, " AND " between.
    void AppendTerms(QString& filter, const std::vector<SWizQCriterion>& criteria, bool bWithNode) const;
    // The term of one criterion; empty when it does not apply.
    QString CriterionTerm(const SWizQCriterion& criterion, bool bWithNode) const;

private:
    // Gives a search combo the combo it is scoped by.
    void Scope(const SWizQLink& link);
    // Copies the picked row's column into the control; a key chooses its row in a key combo.
    void SetPicked(int nId, CZyrRecordset* pSet, const QString& column);
    // Enters each control that follows another, by its declaration or the links, among that
    // control's linked or dependent ones.
    void LinkControls();
    static int TemplateByValue(const std::vector<std::pair<QString, int>>& templates, const QString& value,
                               int fallback);

    const SWizQPageDecl& m_decl;
    QHash<int, QString> m_values;
    std::vector<std::unique_ptr<CZyrRecordset>> m_buffers;
    CKodPrehleduCb* m_pOverview = nullptr;
    long m_nPresetOverview = -1;
};
