#include "query/view/WizQPage.h"

#include "app/core/QelParam.h"
#include "app/entity/QelField.h"
#include "app/entity/QelParamCreate.h"
#include "framework/data/RsBase.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrComboBoxWithN.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEditDate.h"
#include "framework/ui/ZyrLinkedControls.h"
#include "framework/ui/ZyrPropertySheetEx.h"
#include "plan/view/ChainCb.h"
#include "query/view/KodPrehledu.h"
#include "query/view/WizQOpen.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CWizQPage::CWizQPage(const SWizQPageDecl& decl)
    : CZyrPropertyPageEx(decl.dialogId, 0, kHeaderTitle, decl.subtitleId), m_decl(decl)
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QWidget;
    QTabWidget* tabs = nullptr;
    CZyrFormBuilder::Build(fields, decl.controls, {}, {}, tabs);
    LinkControls();
    layout->addWidget(fields);
    layout->addStretch(1);
    for (const auto& [id, value] : decl.initial)
        m_values.insert(id, value);
    for (const SWizQPicker& picker : decl.pickers) {
        if (auto* button = qobject_cast<QPushButton*>(ZyrFindControl(this, picker.command))) {
            button->setAutoDefault(false);
            const int command = picker.command;
            QObject::connect(button, &QPushButton::clicked, this, [this, command] { ZyrSendCommand(this, command); });
        }
    }
    for (const auto& [master, dependent] : decl.dependents) {
        if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, master))) {
            const int cleared = dependent;
            QObject::connect(edit, &QLineEdit::textEdited, this, [this, cleared] { SetValue(cleared, QString()); });
        }
    }
    m_pOverview = dynamic_cast<CKodPrehleduCb*>(ZyrFindControl(this, CKodPrehleduCb::kControl));
    if (m_pOverview)
        QObject::connect(m_pOverview, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
}

CWizQPage::~CWizQPage() = default;

void CWizQPage::LinkControls()
{
    auto* node = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kNodeControl));
    for (const CZyrControlDecl& declaration : m_decl.controls) {
        if (!declaration.follows)
            continue;
        QWidget* follower = ZyrFindControl(this, declaration.id);
        ZyrLinkControls(ZyrFindControl(this, declaration.follows), follower, declaration.link);
        // A combo that follows the node combo lists the chosen node's values.
        if (auto* scoped = dynamic_cast<CQelScopeLink*>(follower); scoped && declaration.follows == kNodeControl)
            scoped->m_pScopeCombo = node;
    }
}

CZyrControlDecl CWizQPage::NodeControl()
{
    return {.id = kNodeControl, .field = QelField<QS::NazUzlu>, .column = "nUzlu", .label = "Název uzlu:"};
}

SWizQBuffer CWizQPage::NodeBuffer()
{
    return {.create = QelListOf<CRsUzle>, .controls = {kNodeControl}, .nodeOwned = false};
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

CWizQTerms CWizQPage::Terms() const
{
    const CZyrDatabase* database = ZyrAppDatabase();
    return CWizQTerms(database && database->IsPostgreSql());
}

void CWizQPage::SetValue(int nId, const QString& value)
{
    m_values.insert(nId, value);
    if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, nId)))
        edit->setText(value);
}

CZyrRecordset* CWizQPage::BufferOf(int nCtrlId) const
{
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
    for (const SWizQBuffer& declared : m_decl.buffers) {
        std::unique_ptr<CZyrRecordset> buffer = declared.create();
        if (auto* owned = dynamic_cast<CRsBase*>(buffer.get()))
            owned->SetNodeOwned(declared.nodeOwned);
        try {
            buffer->InitializeWithoutLookups();
            if (!buffer->OpenEmpty())
                return false;
            buffer->AddNew();
        } catch (const CDBException&) {
            return false;
        }
        CZyrRecordset* set = m_buffers.emplace_back(std::move(buffer)).get();
        for (int id : declared.controls) {
            QWidget* control = ZyrFindControl(this, id);
            if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
                combo->SetAllowEmpty(true);
            if (auto* field = dynamic_cast<CZyrFieldControl*>(control))
                field->BindColumn(this, set);
        }
    }
    for (const SWizQCriterion& criterion : m_decl.criteria) {
        if (criterion.form == EWizQForm::DateBound)
            if (auto* date = dynamic_cast<CZyrEditDate*>(ZyrFindControl(this, criterion.control)))
                date->SetQueryOperator(criterion.column);
    }
    if (m_pOverview)
        m_pOverview->BindForDialog(this, CKodPrehleduCb::kControl, m_decl.overviewDialog);
    UpdateData(false);
    return CZyrPropertyPageEx::OnInitDialog();
}

void CWizQPage::DoDataExchange(CDataExchange* pDX)
{
    for (const CZyrControlDecl& declaration : m_decl.controls) {
        QWidget* control = ZyrFindControl(this, declaration.id);
        if (!control || control == m_pOverview)
            continue;
        if (CZyrRecordset* buffer = BufferOf(declaration.id)) {
            if (auto* field = dynamic_cast<CZyrFieldControl*>(control); field && field->IsBound())
                field->ExchangeWith(pDX, buffer);
        } else if (qobject_cast<QCheckBox*>(control)) {
            DDX_CheckAN(pDX, declaration.id, m_values[declaration.id]);
        } else if (qobject_cast<QLineEdit*>(control)) {
            DDX_FieldText(pDX, declaration.id, m_values[declaration.id], nullptr);
        }
    }
}

// ---- The condition.

QString CWizQPage::CriterionTerm(const SWizQCriterion& criterion, bool bWithNode) const
{
    if (criterion.overviewKind >= 0 && GetOverviewKind() != criterion.overviewKind)
        return QString();
    // A combo's criterion is the text it shows.
    const QString value = qobject_cast<QComboBox*>(ZyrFindControl(this, criterion.control))
                              ? ComboText(criterion.control)
                              : m_values.value(criterion.control);
    const bool flagged = criterion.control == 0 || value == QLatin1String("A");
    switch (criterion.form) {
    case EWizQForm::Node:
        return bWithNode ? CWizQTerms::KeyTerm(criterion.column, GetChosenKey(criterion.control)) : QString();
    case EWizQForm::Key:
        return CWizQTerms::KeyTerm(criterion.column, GetChosenKey(criterion.control));
    case EWizQForm::Flag:
        return flagged ? criterion.column : QString();
    case EWizQForm::OrGroup: {
        if (!flagged)
            return QString();
        QStringList alternatives;
        for (const QString& alternative : criterion.alternatives)
            alternatives << alternative;
        return QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    case EWizQForm::EitherColumn: {
        if (value.isEmpty())
            return QString();
        QStringList lists{Terms().OrList(EWizQForm::Contains, criterion.column, value)};
        for (const QString& column : criterion.alternatives)
            lists << Terms().OrList(EWizQForm::Contains, column, value);
        return QLatin1Char('(') + lists.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    case EWizQForm::DateBound: {
        auto* date = dynamic_cast<CZyrEditDate*>(ZyrFindControl(this, criterion.control));
        return date && !date->text().isEmpty() ? date->GetSearchCondition() : QString();
    }
    default:
        if (value.isEmpty())
            return QString();
        return criterion.orList ? Terms().OrList(criterion.form, criterion.column, value)
                                : Terms().Term(criterion.form, criterion.column, value);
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

int CWizQPage::ChooseTemplate() const
{
    const long kind = GetOverviewKind();
    for (const auto& [overview, templateId] : m_decl.overviewTemplates) {
        if (overview == kind)
            return templateId;
    }
    return m_decl.listTemplate;
}

void CWizQPage::CompleteFinish(CQelParamCreate&, int&) {}

void CWizQPage::PrepareListRecordset(CZyrRecordset*) {}

void CWizQPage::ResetTargetTemplate()
{
    m_nTargetTemplateId = ChooseTemplate();
}

// ---- The wizard's steps.

bool CWizQPage::OnSetActive()
{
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
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == control)
                label->setVisible(on);
        }
    };
    for (const auto& [id, overview] : m_decl.shownWithOverview)
        show(id, kind == overview);
    if (m_pOverview && InMapWizard())
        show(CKodPrehleduCb::kControl, false);
    return true;
}

int CWizQPage::OnWizardNext()
{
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
    UpdateData(true);
    CQelParamCreate param;
    param.m_bSearchResult = m_decl.allNodes;
    CQelParam* context = QelGetParam();
    if (m_pOverview && context)
        context->SetOverviewKind(GetOverviewKind());
    BuildQueryCondition(&param, true);
    int templateId = ChooseTemplate();
    param.m_strSort = m_decl.sort;
    CompleteFinish(param, templateId);
    if (!m_decl.allNodes && context)
        context->SetCurNode(context->GetOwnNode());
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(templateId, &param);
    return true;
}

// ---- Pickers.

void CWizQPage::Pick(int nCommand)
{
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command != nCommand)
            continue;
        UpdateData(true);
        QString filter;
        AppendTerms(filter, picker.terms, true);
        const QString sort = m_values.value(picker.edit).isEmpty() ? QString() : picker.sort;
        CQelParamCreate param;
        param.m_bSearchResult = true;
        param.m_nCallerControlId = picker.command;
        OpenTemplate(picker.templateId, picker.command, nullptr, filter, sort, &param);
        return;
    }
}

bool CWizQPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command != nCtrlId || bSave || !pSet)
            continue;
        for (const auto& [id, column] : picker.copies)
            SetValue(id, column.isEmpty() ? QString() : QelRowText(pSet, column));
        if (picker.overviewKind >= 0 && m_pOverview)
            m_pOverview->SelectKod(picker.overviewKind);
        return UpdateControls();
    }
    return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
}

bool CWizQPage::OnCommand(int nId, qintptr argument)
{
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
    for (const SWizQPicker& picker : m_decl.pickers) {
        if (picker.command == cmdUI.m_nID) {
            cmdUI.Enable(true);
            return true;
        }
    }
    return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
}
