/*
 * Drives a search page from its declaration: controls, buffers, criteria, pickers and list
 * templates all come from m_decl. The constructor wires the controls, OnInitDialog opens an empty
 * record for each declared buffer and binds controls to it, and DoDataExchange moves values
 * between the controls and their stores. Finishing reads the controls, turns the criteria into a
 * filter, chooses a template and opens the list with both. The value of a control with a buffer is
 * read from the control itself, that of other edits, check boxes and radio groups from m_values,
 * which is current only after UpdateData(true).
 */
#include "query/view/pages/WizQPage.h"

#include "codelists/RsOrp.h"
#include "codelists/view/municipalities/CodeListQueryCb.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/NazUzluQueryCb.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "query/view/pages/WizQOpen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

CWizQPage::CWizQPage(const SWizQPageDecl& decl)
    : CZyrPropertyPageEx({.templateId = decl.dialogId, .controls = decl.controls}, 0,
                         decl.titleId ? decl.titleId : kHeaderTitle, decl.subtitleId),
      m_decl(decl)
{
    for (const auto& [id, value] : decl.initial)
        m_values.insert(id, value);
    // Editing a master clears its dependent. Both textEdited and activated are sent for user
    // actions only, so values set by code, such as those SetPicked copies from a picked row, do
    // not wipe each other.
    for (const auto& [master, dependent] : decl.dependents) {
        const int cleared = dependent;
        QWidget* control = ZyrFindControl(this, master);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            QObject::connect(edit, &QLineEdit::textEdited, this, [this, cleared] { SetValue(cleared, QString()); });
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            QObject::connect(combo, &QComboBox::activated, this, [this, cleared] { SetValue(cleared, QString()); });
    }
    // A radio group keeps one value under the id of its first button, so no group may be empty. An
    // initial value inserted above wins; otherwise "0" selects the first button.
    for (const std::vector<int>& group : decl.radioGroups)
        m_values.insert(group.front(), m_values.value(group.front(), QStringLiteral("0")));
    LinkControls();
    // Pages without an overview choice leave this null, and its users test for that.
    m_pOverview = dynamic_cast<CKodPrehleduCb*>(ZyrFindControl(this, kOverview));
    if (m_pOverview)
        QObject::connect(m_pOverview, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
}

CWizQPage::~CWizQPage() = default;

void CWizQPage::LinkControls()
{
    // The base linked the controls that say what they follow; the page's links join them here.
    for (const CZyrControlDecl& declaration : m_decl.controls) {
        // Only the scope is set here, because linking these controls a second time is not needed.
        if (declaration.link != EZyrControlLink::None)
            Scope({declaration.follows, declaration.id, declaration.link});
    }
    for (const SWizQLink& link : m_decl.links) {
        // A link that cannot be made is a mistake in the page's declaration, so it ends the
        // program when the page is constructed.
        if (!ZyrLinkControls(ZyrFindControl(this, link.source), ZyrFindControl(this, link.follower), link.link))
            qFatal("Control %d cannot follow control %d", link.follower, link.source);
        Scope(link);
    }
}

CZyrControlDecl CWizQPage::NodeControl()
{
    return {.id = kNodeControl, .field = QelField<QS::NazUzluQuery>, .column = "nUzlu", .label = "Název uzlu:"};
}

SWizQBuffer CWizQPage::NodeBuffer()
{
    return {.create = QelListOf<CRsUzle>, .controls = {kNodeControl}, .nodeOwned = false};
}

// Hands the source combo to a follower that needs it for its own list. Dependent links and sources
// that are not a CZyrComboBox are passed over, and a follower of another class is left unchanged.
void CWizQPage::Scope(const SWizQLink& link)
{
    QWidget* follower = ZyrFindControl(this, link.follower);
    auto* combo = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, link.source));
    if (link.link != EZyrControlLink::Linked || !combo)
        return;
    // The node combo gives a search combo its node; an organisation combo gives a processor or
    // solver combo the organisation whose owners it lists.
    if (link.source == kNodeControl) {
        if (auto* scoped = dynamic_cast<CQelScopeLink*>(follower))
            scoped->m_pScopeCombo = combo;
    } else if (auto* owners = dynamic_cast<CQelOrgLink*>(follower)) {
        owners->m_pOrgCombo = combo;
    }
}

std::vector<CZyrControlDecl> CWizQPage::RegionControls()
{
    return {{.id = kKraj, .field = QelField<QS::NazKrajeQuery>, .column = "Nuts3.NazCzNuts", .label = "Kraj:"},
            {.id = kOkres, .field = QelField<QS::NazOkresuQuery>, .column = "Nuts4.NazCzNuts", .label = "Okres:"},
            {.id = kOrpControl, .field = QelField<QS::NazOrpQuery>, .column = "NazOrp", .label = "Obec s r.p.:"}};
}

SWizQBuffer CWizQPage::RegionBuffer()
{
    // The prepare step replaces InitializeWithoutLookups in OnInitDialog. Two of the combos bind
    // to Nuts3 and Nuts4 columns, so those two lookups are marked as used, after Initialize and
    // before the buffer is opened. The cast relies on create making a CRsOrp.
    return {
        .create = QelListOf<CRsOrp>, .controls = {kKraj, kOkres, kOrpControl}, .prepare = [](CZyrRecordset& buffer) {
            auto* orp = static_cast<CRsOrp*>(&buffer);
            orp->Initialize();
            orp->m_pCzNuts3->SetUsed();
            orp->m_pCzNuts4->SetUsed();
        }};
}

std::vector<SWizQLink> CWizQPage::RegionLinks()
{
    return {{kNodeControl, kKraj},
            {kNodeControl, kOkres},
            {kNodeControl, kOrpControl},
            {kKraj, kOkres, EZyrControlLink::Dependent},
            {kKraj, kOrpControl, EZyrControlLink::Dependent},
            {kOkres, kOrpControl, EZyrControlLink::Dependent}};
}

std::vector<SWizQCriterion> CWizQPage::RegionCriteria()
{
    // These terms go into the filter of the opened list, not to the combos' buffer, so a page that
    // uses them needs a list whose query knows Nuts3, Nuts4 and Orp.
    return {{.control = kKraj, .form = EWizQForm::Exact, .column = "Nuts3.NazCzNuts"},
            {.control = kOkres, .form = EWizQForm::Exact, .column = "Nuts4.NazCzNuts"},
            {.control = kOrpControl, .form = EWizQForm::Exact, .column = "Orp.NazOrp"}};
}

CZyrControlDecl CWizQPage::EditControl(int id, const QString& label)
{
    return {.id = id, .field = ZyrEditField, .label = label};
}

CZyrControlDecl CWizQPage::NodeLinked(int id, CZyrFieldFactory field, const QString& column, const QString& label)
{
    return {.id = id,
            .field = field,
            .column = column,
            .label = label,
            .follows = kNodeControl,
            .link = EZyrControlLink::Linked};
}

SWizQCriterion CWizQPage::ValueList(int control, EWizQForm form, const QString& column)
{
    return {.control = control, .form = form, .column = column, .orList = true};
}

QString CWizQPage::GetValue(int nId) const
{
    // Before OnInitDialog has filled m_buffers, even a control with a declared buffer is answered
    // from m_values.
    if (!BufferOf(nId))
        return m_values.value(nId);
    QWidget* control = ZyrFindControl(this, nId);
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return ComboText(nId);
}

void CWizQPage::SetValue(int nId, const QString& value)
{
    // The store and the control are both written, so that a later UpdateData(false) does not bring
    // the old text back. A combo prefers the item with exactly this text and takes free text only
    // when it is editable.
    m_values.insert(nId, value);
    QWidget* control = ZyrFindControl(this, nId);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (const int index = combo->findText(value, Qt::MatchExactly); index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(value);
    }
}

// Puts one column of a picked row into a control. An integer column is treated as a key and
// selects the combo row with that data; if no row has it, findData gives -1 and the selection is
// cleared. Other columns go in as text, and an empty column name clears the control.
void CWizQPage::SetPicked(int nId, CZyrRecordset* pSet, const QString& column)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column);
    if (!bound || bound.pColumn->type != EZyrColumnType::Integer) {
        SetValue(nId, column.isEmpty() ? QString() : QelRowText(pSet, column));
        return;
    }
    // A key chooses its row in a key combo.
    const long key = *static_cast<const long*>(bound.Member());
    if (auto* combo = qobject_cast<QComboBox*>(ZyrFindControl(this, nId)))
        combo->setCurrentIndex(combo->findData(qlonglong(key)));
}

CZyrRecordset* CWizQPage::BufferOf(int nCtrlId) const
{
    // Both vectors run in the same order, so index i means the same buffer in each. The first
    // bound matters while OnInitDialog is still filling m_buffers: after one of two buffers, only
    // the first one's controls are found.
    for (size_t i = 0; i < m_buffers.size() && i < m_decl.buffers.size(); ++i) {
        for (int id : m_decl.buffers[i].controls) {
            if (id == nCtrlId)
                return m_buffers[i].get();
        }
    }
    return nullptr;
}

QString CWizQPage::ComboText(int nCtrlId) const
{
    const auto* combo = qobject_cast<QComboBox*>(ZyrFindControl(this, nCtrlId));
    return combo ? combo->currentText() : QString();
}

long CWizQPage::GetChosenKey(int nCtrlId) const
{
    const auto* combo = dynamic_cast<CZyrComboBoxWithN*>(ZyrFindControl(this, nCtrlId));
    // An empty text means that nothing is chosen, so the combo is not asked for a key then.
    if (!combo || !BufferOf(nCtrlId) || ComboText(nCtrlId).isEmpty())
        return kPseudoNullLong;
    return combo->GetSelectedKey();
}

long CWizQPage::GetOverviewKind() const
{
    return m_pOverview ? m_pOverview->GetKodPrehledu() : kPseudoNullLong;
}

bool CWizQPage::InMapWizard() const
{
    const auto* sheet = dynamic_cast<const CWizQOpen*>(GetSheet());
    return sheet && sheet->IsMapDrawingWizard();
}

// ---- Initialisation and exchange.

bool CWizQPage::OnInitDialog()
{
    // Buffers are added in the order of their declarations, which BufferOf depends on. The first
    // one that fails ends the initialisation with false.
    for (const SWizQBuffer& declared : m_decl.buffers) {
        std::unique_ptr<CZyrRecordset> buffer = declared.create();
        if (auto* owned = dynamic_cast<CRsBase*>(buffer.get()))
            owned->SetNodeOwned(declared.nodeOwned);
        try {
            if (declared.prepare)
                declared.prepare(*buffer);
            else
                buffer->InitializeWithoutLookups();
            if (!buffer->OpenEmpty())
                return false;
            // The new record gives the bound controls a row to exchange their values with.
            buffer->AddNew();
            if (declared.added)
                declared.added(*buffer);
        } catch (const CDBException& e) {
            ZyrShowDbFailure(QStringLiteral("Stránku průvodce se nepodařilo připravit"), e);
            return false;
        }
        // The raw pointer bound to the controls stays valid when the vector grows, since only the
        // unique_ptr moves and not the recordset.
        CZyrRecordset* set = m_buffers.emplace_back(std::move(buffer)).get();
        for (int id : declared.controls) {
            QWidget* control = ZyrFindControl(this, id);
            if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
                combo->SetAllowEmpty(declared.emptyItem);
            if (auto* field = dynamic_cast<CZyrFieldControl*>(control))
                field->BindColumn(this, set);
        }
    }
    // For a DateBound criterion the column field holds the query operator of the date control.
    // CriterionTerm later asks that control for the whole condition.
    for (const SWizQCriterion& criterion : m_decl.criteria) {
        if (criterion.form == EWizQForm::DateBound)
            if (auto* date = dynamic_cast<CZyrEditDate*>(ZyrFindControl(this, criterion.control)))
                date->SetQueryOperator(criterion.column);
    }
    if (m_pOverview)
        m_pOverview->BindForDialog(this, kOverview, m_decl.overviewDialog);
    // The first transfer to the controls comes after binding, because DoDataExchange passes over a
    // buffered control that is not yet bound.
    UpdateData(false);
    return CZyrPropertyPageEx::OnInitDialog();
}

void CWizQPage::DoDataExchange(CDataExchange* pDX)
{
    for (const std::vector<int>& group : m_decl.radioGroups) {
        // The value is the index of the checked button as text: in a group of three, "2" stands
        // for the third. When loading, that button is checked and the others are not; when saving,
        // the checked one writes its index, and with none checked the old value stays.
        QString& value = m_values[group.front()];
        for (size_t i = 0; i < group.size(); ++i) {
            auto* button = qobject_cast<QRadioButton*>(ZyrFindControl(this, group[i]));
            if (!button)
                continue;
            if (!pDX->m_bSaveAndValidate)
                button->setChecked(value == QString::number(i));
            else if (button->isChecked())
                value = QString::number(i);
        }
    }
    for (const CZyrControlDecl& declaration : m_decl.controls) {
        QWidget* control = ZyrFindControl(this, declaration.id);
        // The overview combo keeps its own value through BindForDialog and takes no part in this
        // exchange.
        if (!control || control == m_pOverview)
            continue;
        // The buffer is tested before the control's class, so a bound edit exchanges with its
        // record and not with m_values. A combo without a buffer matches no branch; CriterionTerm
        // reads its text directly.
        if (CZyrRecordset* buffer = BufferOf(declaration.id)) {
            if (auto* field = dynamic_cast<CZyrFieldControl*>(control); field && field->IsBound())
                field->ExchangeWith(pDX, buffer);
        } else if (qobject_cast<QRadioButton*>(control)) {
            continue;
        } else if (qobject_cast<QCheckBox*>(control)) {
            DDX_CheckAN(pDX, declaration.id, m_values[declaration.id]);
        } else if (qobject_cast<QLineEdit*>(control)) {
            DDX_FieldText(pDX, declaration.id, m_values[declaration.id], nullptr);
        }
    }
}

bool CWizQPage::RestoreControlValues()
{
    const bool restored = CZyrPropertyPageEx::RestoreControlValues();
    // The preset comes after the base has restored the remembered values, so it wins over them; a
    // negative kind means no preset. Qt sends no currentIndexChanged when the index stays the
    // same, hence the explicit update.
    if (m_nPresetOverview >= 0 && m_pOverview && m_pOverview->SelectKod(m_nPresetOverview))
        UpdateControls();
    return restored;
}

// ---- The condition.

QString CWizQPage::CriterionTerm(const SWizQCriterion& criterion, bool bWithNode) const
{
    // An empty result means that the criterion adds no restriction. A negative overviewKind fits
    // every overview, any other only its own.
    if ((criterion.overviewKind >= 0 && GetOverviewKind() != criterion.overviewKind) ||
        (criterion.applies && !criterion.applies(*this)))
        return QString();
    if (criterion.unlessFilled && !GetValue(criterion.unlessFilled).isEmpty())
        return QString();
    // A combo's criterion is the text it shows; other controls' values are the page's members.
    const bool combo = criterion.control && qobject_cast<QComboBox*>(ZyrFindControl(this, criterion.control));
    const QString value = combo ? ComboText(criterion.control) : GetValue(criterion.control);
    // For forms other than Flag, whenValue is a gate: with whenValue "1" and a value of "0" there
    // is no term. Flag makes the same comparison through flagged below.
    if (!criterion.whenValue.isEmpty() && criterion.form != EWizQForm::Flag && value != criterion.whenValue)
        return QString();
    // Without a whenValue, "A" is the value that counts as set. Control 0 stands for no control,
    // so such a Flag or OrGroup criterion does not wait for the user's input.
    const QString flag = criterion.whenValue.isEmpty() ? QStringLiteral("A") : criterion.whenValue;
    const bool flagged = criterion.control == 0 || value == flag;
    switch (criterion.form) {
    case EWizQForm::Node:
        // Callers that pass bWithNode as false get the same filter without the node restriction.
        return bWithNode ? CWizQTerms::KeyTerm(criterion.column, GetChosenKey(criterion.control)) : QString();
    case EWizQForm::Key:
        return CWizQTerms::KeyTerm(criterion.column, GetChosenKey(criterion.control));
    case EWizQForm::Flag:
        return flagged ? criterion.column : QString();
    // Alternatives a and b give "(a OR b)"; the brackets hold the group together once other terms
    // join the filter.
    case EWizQForm::OrGroup: {
        if (!flagged)
            return QString();
        QStringList alternatives;
        for (const QString& alternative : criterion.alternatives)
            alternatives << alternative;
        return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // Looks for one value in several columns, the main one and those in alternatives, with the
    // Contains form for each. A hit in one column is enough.
    case EWizQForm::EitherColumn: {
        if (value.isEmpty())
            return QString();
        QStringList lists{CWizQTerms::OrList(EWizQForm::Contains, criterion.column, value)};
        for (const QString& column : criterion.alternatives)
            lists << CWizQTerms::OrList(EWizQForm::Contains, column, value);
        return QLatin1Char('(') + lists.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    case EWizQForm::DateBound: {
        auto* date = dynamic_cast<CZyrEditDate*>(ZyrFindControl(this, criterion.control));
        return date && !date->text().isEmpty() ? date->GetSearchCondition() : QString();
    }
    // The remaining forms compare the value itself, and an empty value gives no term. When columns
    // is filled it replaces column, and its terms are joined by OR in brackets.
    default:
        if (value.isEmpty())
            return QString();
        if (!criterion.columns.empty()) {
            QStringList alternatives;
            for (const QString& column : criterion.columns)
                alternatives << (criterion.orList ? CWizQTerms::OrList(criterion.form, column, value)
                                                  : CWizQTerms::Term(criterion.form, column, value));
            return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        return criterion.orList ? CWizQTerms::OrList(criterion.form, criterion.column, value)
                                : CWizQTerms::Term(criterion.form, criterion.column, value);
    }
}

void CWizQPage::AppendTerms(QString& filter, const std::vector<SWizQCriterion>& criteria, bool bWithNode) const
{
    for (const SWizQCriterion& criterion : criteria)
        CWizQTerms::Append(filter, CriterionTerm(criterion, bWithNode));
}

void CWizQPage::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    AppendTerms(pParam->m_strFilter, m_decl.criteria, bWithNode);
}

// The first entry with exactly this text wins; without one the fallback is used.
int CWizQPage::TemplateByValue(const std::vector<std::pair<QString, int>>& templates, const QString& value,
                               int fallback)
{
    for (const auto& [shown, templateId] : templates) {
        if (shown == value)
            return templateId;
    }
    return fallback;
}

int CWizQPage::ChooseTemplate() const
{
    // A template control takes precedence over the overview. Its value comes from m_values, so the
    // callers run UpdateData(true) first.
    if (m_decl.templateControl)
        return TemplateByValue(m_decl.valueTemplates, m_values.value(m_decl.templateControl), m_decl.listTemplate);
    const long kind = GetOverviewKind();
    for (const auto& [overview, templateId] : m_decl.overviewTemplates) {
        if (overview == kind)
            return templateId;
    }
    return m_decl.listTemplate;
}

// Hook for derived pages, called when the filter, template and sort are set but the list is not
// yet open; it can change the request and the template id.
void CWizQPage::CompleteFinish(CQelParamCreate&, int&) {}

void CWizQPage::PrepareListRecordset(CZyrRecordset*) {}

void CWizQPage::ResetTargetTemplate()
{
    m_nTargetTemplateId = ChooseTemplate();
}

// ---- The wizard's steps.

bool CWizQPage::OnSetActive()
{
    // Next is offered only when the page can serve the map and also stands in the map-drawing
    // wizard; in all other cases the page ends with Finish.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(m_decl.mapCapable && InMapWizard() ? CZyrPropertySheetEx::kWizardNext
                                                                   : CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizQPage::UpdateControls()
{
    const long kind = GetOverviewKind();
    const auto show = [this](int nId, bool on) {
        QWidget* control = ZyrFindControl(this, nId);
        if (!control)
            return;
        control->setVisible(on);
        // A caption has no entry of its own in the declaration, so it is found through its buddy
        // and shown or hidden along with the control.
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == control)
                label->setVisible(on);
        }
    };
    // A control that several overviews show stays visible when any of them is chosen.
    QHash<int, bool> shown;
    // The OR keeps an earlier match: for a control listed with kinds 1 and 2, choosing 1 gives
    // true and then true or false, which is still true. Controls that are not listed keep their
    // visibility.
    for (const auto& [id, overview] : m_decl.shownWithOverview)
        shown[id] = shown.value(id) || kind == overview;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        show(it.key(), it.value());
    // This follows the loop so that the overview choice stays hidden in the map wizard whatever
    // the declaration lists.
    if (m_pOverview && InMapWizard())
        show(kOverview, false);
    return true;
}

int CWizQPage::OnWizardNext()
{
    // In the map wizard no list is opened here. The request is only a holder for
    // BuildQueryCondition; the filter is kept through SetCaptionText and the template id in
    // m_nTargetTemplateId.
    if (m_decl.mapCapable && InMapWizard()) {
        UpdateData(true);
        CQelParamCreate param;
        param.m_bSearchResult = true;
        BuildQueryCondition(&param, true);
        SetCaptionText(param.m_strFilter);
        ResetTargetTemplate();
    }
    return CZyrPropertyPageEx::OnWizardNext();
}

bool CWizQPage::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    // The criteria and the template choice read m_values, so the controls must be read before
    // either is worked out.
    UpdateData(true);
    CQelParamCreate param;
    param.m_bSearchResult = m_decl.allNodes;
    param.m_bProcessorScope = m_decl.processorScope;
    param.m_bSolverScope = m_decl.solverScope;
    // The overview kind goes into the shared parameters before OpenTemplate, so it is already
    // there when the list opens.
    CQelParam* context = QelGetParam();
    if (m_pOverview && context)
        context->SetOverviewKind(GetOverviewKind());
    BuildQueryCondition(&param, true);
    int templateId = ChooseTemplate();
    param.m_strSort = m_decl.sort;
    // The hook runs before the caller's views are compared, so the comparison below uses the
    // template that is really opened.
    CompleteFinish(param, templateId);
    // A search started from a list of the same register shows its result in that list's place, so that searching
    // again does not stack one more window on it.
    auto* sheet = dynamic_cast<CWizQOpen*>(GetSheet());
    CZyrFrameWnd* caller = sheet ? sheet->GetCallerFrame() : nullptr;
    // One view of the caller with the same template id is enough; a view without a document does
    // not count.
    if (caller && std::ranges::any_of(caller->GetViews(), [templateId](const CZyrView* view) {
            return view->GetDocument() && view->GetDocument()->GetTemplateId() == templateId;
        }))
        param.m_pReplacedFrame = caller;
    // Unless the page searches all nodes, the current node is set back to the own node before the
    // list opens.
    if (!m_decl.allNodes && context)
        context->SetCurNode(context->GetOwnNode());
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(templateId, &param);
    return true;
}

// ---- Pickers.

void CWizQPage::Pick(int nCommand)
{
    // Opens the list of the picker with this command, filtered by what the page already holds,
    // which is why UpdateData(true) precedes the terms. The search runs over all nodes in the
    // sense of m_bSearchResult, whatever the page's allNodes says.
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command != nCommand)
            continue;
        UpdateData(true);
        QString filter;
        AppendTerms(filter, picker.terms, true);
        // Unless sortAlways is set, the picker's sort applies only when its edit has text.
        const QString sort = picker.sortAlways || !GetValue(picker.edit).isEmpty() ? picker.sort : QString();
        CQelParamCreate param;
        param.m_bSearchResult = true;
        param.m_bProcessorScope = picker.processorScope;
        param.m_bSolverScope = picker.solverScope;
        // The command id identifies the picker again when ExchangeSingleControl receives the
        // chosen row.
        param.m_nCallerControlId = picker.command;
        OpenTemplate(ChoosePickerTemplate(picker), picker.command, nullptr, filter, sort, &param);
        return;
    }
}

int CWizQPage::ChoosePickerTemplate(const SWizQPicker& picker) const
{
    return m_decl.templateControl
               ? TemplateByValue(picker.valueTemplates, m_values.value(m_decl.templateControl), picker.templateId)
               : picker.templateId;
}

bool CWizQPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    // Takes over a picked row. Saving, a missing row and ids that belong to no picker go to the
    // base.
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command != nCtrlId || bSave || !pSet)
            continue;
        for (const auto& [id, column] : picker.copies)
            SetPicked(id, pSet, column);
        // Done after the copies; the closing UpdateControls then shows the controls that fit the
        // kind, even if the selection did not change.
        if (picker.overviewKind >= 0 && m_pOverview)
            m_pOverview->SelectKod(picker.overviewKind);
        return UpdateControls();
    }
    return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
}

bool CWizQPage::OnCommand(int nId, qintptr argument)
{
    // Picker commands are handled here and do not reach the base. OnUpdateCommand tests the same
    // ids, so a command added to the declaration is both enabled and handled.
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command == nId) {
            Pick(nId);
            return true;
        }
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

bool CWizQPage::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // Pickers stay enabled whatever the page contains, since an empty page merely leaves their
    // lists less filtered.
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command == cmdUI.m_nID) {
            cmdUI.Enable(true);
            return true;
        }
    }
    return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
}
