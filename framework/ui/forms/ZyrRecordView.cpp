#include "framework/ui/forms/ZyrRecordView.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/controls/ZyrTabCtrl.h"
#include "framework/ui/dialogs/ZyrDbErrorBox.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrEnlargeControl.h"
#include "framework/ui/forms/ZyrEnlargeLayout.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

namespace {

// The caption of the group box or tab page of the container that shows the control, the nearest one; empty where
// none does.
QString ShownCaptionOf(const QWidget* control, const QWidget* container)
{
    for (const QWidget* widget = control; widget && widget != container; widget = widget->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(widget); box && !box->title().trimmed().isEmpty())
            return box->title().trimmed();
        // A tab page stands in the tab widget's stack.
        const QWidget* stack = widget->parentWidget();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            if (const int page = tabs->indexOf(const_cast<QWidget*>(widget)); page >= 0)
                return tabs->tabText(page).remove(u'&').trimmed();
        }
    }
    return QString();
}

// A lookup's field (of the set's lookups, and of theirs) names its own column and, by the first of its fields, the
// key of it in the set that holds it.
void NameLookupColumns(CZyrRecordset& set, const QString& source, const QString& column, const QString& name)
{
    for (const auto& lookup : set.GetLookups()) {
        if (source.compare(lookup->GetSourceName(), Qt::CaseInsensitive) == 0) {
            lookup->SetColumnCaption(column, name);
            const QString key = lookup->GetLookupFkColumn();
            if (!set.IsColumnNamed(key)) {
                set.SetColumnCaption(key, name);
                set.SetShownLookupColumn(key, column);
            }
        }
        NameLookupColumns(*lookup, source, column, name);
    }
}

// What a field shows of its value: the text of an edit or of a combo's choice.
QString ShownValueOf(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
               ? ZyrGetWindowText(control)
               : QString();
}

// A field of the form, as the record's rows are named by it.
struct SNamedField
{
    QString source;
    QString column;
    QString name;
    // The text the field shows, and the page or group that shows it.
    QString value;
    QString place;
};

// A row of the record's own rows (and of theirs) that the form edits in its fields refuses by the fields' names and
// values, its lookups too, and, where no register names its table, a duplicate by the page or group that shows them.
void NameOwnRows(CZyrRecordset& owner, const SNamedField& field)
{
    for (const auto* rows : {&owner.GetSubRecords(), &owner.GetDetails()}) {
        for (const auto& row : *rows) {
            if (field.source.compare(row->GetSourceName(), Qt::CaseInsensitive) == 0) {
                row->SetColumnCaption(field.column, field.name);
                row->SetShownValue(field.column, field.value);
                if (!field.place.isEmpty())
                    row->SetShownCaption(field.place);
            }
            NameLookupColumns(*row, field.source, field.column, field.name);
            NameOwnRows(*row, field);
        }
    }
}

} // namespace

CZyrRecordView* ZyrFindRecordView(const QWidget* widget)
{
    for (QWidget* w = const_cast<QWidget*>(widget); w; w = w->parentWidget()) {
        if (auto* form = dynamic_cast<CZyrRecordView*>(w))
            return form;
    }
    return nullptr;
}

CZyrRecordView::CZyrRecordView(int nTemplateId, int nFirstFocusCtrlId, QWidget* parent)
    : QWidget(parent), m_nTemplateId(nTemplateId), m_pScrollArea(new QScrollArea(this)), m_pContent(new QWidget),
      m_nFirstFocusCtrl(nFirstFocusCtrlId)
{
    // The form grows and takes the focus as the scroll area that fills it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusProxy(m_pScrollArea);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->setWidget(m_pContent);
}

CZyrRecordView::~CZyrRecordView() = default;

// ---- The control table.

void CZyrRecordView::SetLayout(const std::vector<CZyrControlDecl>& controls, const std::vector<CZyrGroupDecl>& groups,
                               const std::vector<CZyrTabDecl>& tabs, const CZyrGroupColumns& columns)
{
    SetLayout({.templateId = m_nTemplateId, .controls = controls, .groups = groups, .tabs = tabs, .columns = columns});
}

void CZyrRecordView::SetLayout(const CZyrFormDecl& decl)
{
    if (decl.newTemplateId)
        m_nNewTemplateId = decl.newTemplateId;
    CZyrBuiltForm built = CZyrFormBuilder::Lay(m_pContent, decl);
    m_pTabs = built.tabs;
    for (QWidget* control : built.controls) {
        if (auto* field = dynamic_cast<CZyrFieldControl*>(control))
            m_fieldControls.push_back(field);
    }
    for (std::unique_ptr<CZyrEnlargeControl>& rule : built.rules)
        m_enlargeRules.push_back(std::move(rule));
    m_declarations.insert(m_declarations.end(), decl.controls.begin(), decl.controls.end());
}

const CZyrControlDecl* CZyrRecordView::FindDeclaration(int nId) const
{
    const auto found = std::ranges::find(m_declarations, nId, &CZyrControlDecl::id);
    return found == m_declarations.end() ? nullptr : &*found;
}

int CZyrRecordView::MoreAboutTarget(int nCtrlId) const
{
    const CZyrControlDecl* button = FindDeclaration(nCtrlId);
    if (!button || !button->more.field)
        return nCtrlId;
    const auto picker = std::ranges::find(m_declarations, button->more.field, &CZyrControlDecl::picks);
    return picker == m_declarations.end() ? nCtrlId : picker->id;
}

void CZyrRecordView::ShowDeclaredControls()
{
    for (const CZyrControlDecl& declaration : m_declarations) {
        if (declaration.shown)
            ZyrShowControl(GetControl(declaration.id), declaration.shown(*this));
    }
}

QSize CZyrRecordView::sizeHint() const
{
    // The whole design without scroll bars; a smaller window scrolls.
    const int frame = 2 * m_pScrollArea->frameWidth();
    return m_pContent->sizeHint() + QSize(frame, frame);
}

QSize CZyrRecordView::minimumSizeHint() const
{
    return m_pScrollArea->minimumSizeHint().boundedTo(sizeHint());
}

void CZyrRecordView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pScrollArea->setGeometry(rect());
}

void CZyrRecordView::SetActiveRichEdit(QTextEdit* pEdit)
{
    m_pActiveRichEdit = pEdit;
}

QTextEdit* CZyrRecordView::GetActiveRichEdit() const
{
    return m_pActiveRichEdit;
}

QSize CZyrRecordView::GetDesignSize() const
{
    const auto* layout = dynamic_cast<const CZyrEnlargeLayout*>(m_pContent->layout());
    return layout ? layout->GetDesignSize() : m_pContent->sizeHint();
}

void CZyrRecordView::SetLeastDesignWidth(int nWidth)
{
    if (auto* layout = dynamic_cast<CZyrEnlargeLayout*>(m_pContent->layout())) {
        layout->SetLeastDesignWidth(nWidth - 2 * m_pScrollArea->frameWidth());
        layout->invalidate();
    }
}

void CZyrRecordView::AddEnlargeControl(CZyrEnlargeControl* pRule)
{
    m_enlargeRules.emplace_back(pRule);
}

void CZyrRecordView::AttachEnlargeControls()
{
    std::vector<CZyrEnlargeControl*> rules;
    for (const auto& rule : m_enlargeRules)
        rules.push_back(rule.get());
    CZyrFormBuilder::AttachRules(m_pContent, rules);
}

void CZyrRecordView::AddFieldControl(CZyrFieldControl* control)
{
    m_fieldControls.push_back(control);
}

QWidget* CZyrRecordView::GetControl(int nId) const
{
    return ZyrFindControl(m_pContent, nId);
}

void CZyrRecordView::ShowRecordValue(int nId)
{
    if (auto* control = dynamic_cast<CZyrFieldControl*>(GetControl(nId)))
        control->UpdateValue(false);
}

void CZyrRecordView::ShowRecordValues(std::initializer_list<int> ids)
{
    for (const int id : ids)
        ShowRecordValue(id);
}

void CZyrRecordView::ChangeControlEditable(int nId, bool editable)
{
    QWidget* control = GetControl(nId);
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(control))
        edit->ChangeEditable(editable);
    else if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
        combo->ChangeEditable(editable);
}

void CZyrRecordView::BindControls()
{
    for (CZyrFieldControl* control : m_fieldControls) {
        if (!control->IsBound())
            control->BindColumn(this, m_pSet);
    }
}

void CZyrRecordView::EmbedDetailLists()
{
    CDataExchange dx(m_pContent, false);
    for (CZyrListView* list : m_detailLists)
        list->DoControlExchange(&dx);
}

void CZyrRecordView::FocusControl(int nId)
{
    QWidget* control = GetControl(nId);
    if (!control)
        return;
    // A control on a hidden tab page takes no focus: its page comes forward first.
    for (int page = 0; m_pTabs && page < m_pTabs->count(); ++page) {
        if (m_pTabs->widget(page)->isAncestorOf(control))
            m_pTabs->setCurrentIndex(page);
    }
    control->setFocus(Qt::OtherFocusReason);
}

void CZyrRecordView::DoDataExchange(CDataExchange* pDX)
{
    if (m_pTabCtrl)
        m_pTabCtrl->ExchangeControl(pDX);
    for (CZyrFieldControl* control : m_fieldControls) {
        if (!control->IsBound())
            continue;
        if (IsSingleControlExchange()) {
            // A field reached through its "..." button answers to that button's id.
            const bool target = m_pExchangeTarget && dynamic_cast<QWidget*>(control) == m_pExchangeTarget;
            if (control->GetControlId() == m_nExchangeControl || target)
                control->ExchangeWith(pDX, m_pExchangeValue);
        } else {
            control->ExchangeWith(pDX, m_pSet);
        }
    }
    if (m_pSet && !IsSingleControlExchange()) {
        if (pDX->m_bSaveAndValidate)
            NameRecordColumns();
        DDV_DeclaredRequired(pDX, m_declarations, m_pContent);
    }
}

void CZyrRecordView::NameRecordColumns()
{
    for (const CZyrControlDecl& declaration : m_declarations) {
        const QWidget* control = GetControl(declaration.id);
        const QString name = declaration.column.isEmpty() ? QString() : ZyrFieldName(control);
        if (name.isEmpty())
            continue;
        const SNamedField field{.source = declaration.column.section(u'.', 0, -2),
                                .column = declaration.column.section(u'.', -1),
                                .name = name,
                                .value = ShownValueOf(control),
                                .place = ShownCaptionOf(control, m_pContent)};
        if (field.source.isEmpty() || field.source.compare(m_pSet->GetSourceName(), Qt::CaseInsensitive) == 0) {
            m_pSet->SetColumnCaption(field.column, name);
            m_pSet->SetShownValue(field.column, field.value);
            continue;
        }
        NameLookupColumns(*m_pSet, field.source, field.column, name);
        NameOwnRows(*m_pSet, field);
    }
}

void CZyrRecordView::SendToControls(int nId)
{
    for (QWidget* child : m_pContent->findChildren<QWidget*>())
        ZyrSendCommand(child, nId);
}

// ---- Hooks and answers with their defaults.

bool CZyrRecordView::IsReadOnlyForUser()
{
    return ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

void CZyrRecordView::OnRecordChanged() {}

void CZyrRecordView::OnAfterSave() {}

bool CZyrRecordView::ValidateRecord()
{
    return true;
}

void CZyrRecordView::OnBeginEdit()
{
    UpdateControlStates();
}

void CZyrRecordView::SelectReportTemplate() {}

bool CZyrRecordView::PrepareRecordset(CZyrRecordset*)
{
    return true;
}

void CZyrRecordView::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, pParam);
}

void CZyrRecordView::OpenAddWindow()
{
    CZyrListView* list = GetListBeside();
    if (!list) {
        OpenDocument(m_nNewTemplateId, nullptr);
        return;
    }
    // Above its list, the form's frame owns the add window, so that the list shows what the window saves; the
    // list opens it, handing it the owner of its rows as it does for its own New.
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    list->OpenDocument(m_nNewTemplateId, &request);
}

void CZyrRecordView::UpdateControlStates() {}

bool CZyrRecordView::OnControlCommitted(int)
{
    return true;
}

bool CZyrRecordView::CanBeginEditFrom(int)
{
    return true;
}

bool CZyrRecordView::CanDelete()
{
    return m_bCanDelete;
}

bool CZyrRecordView::CanAddNew()
{
    return m_bCanAdd;
}

bool CZyrRecordView::IsEditable()
{
    return m_bEditable;
}

bool CZyrRecordView::NeedsCodeListCheck(int)
{
    return false;
}

bool CZyrRecordView::OffersSaveOfNewOnClose()
{
    return true;
}

bool CZyrRecordView::IsRecordEdited() const
{
    // A row a detail list started beside a stored record holds only what is typed into it.
    if (m_eState != kNew && m_eState != kPasted)
        return m_eState != kBrowse;
    return m_bEntered || std::any_of(m_fieldControls.begin(), m_fieldControls.end(),
                                     [](const CZyrFieldControl* control) { return control->IsModified(); });
}

bool CZyrRecordView::SaveBeforeClose()
{
    if (!IsRecordEdited() || (m_eState != kEdit && !OffersSaveOfNewOnClose()))
        return true;
    return ZyrAsk(EZyrMessage::Question, ZyrUiString(kStrSaveBeforeClose), EZyrButtons::YesNo) != EZyrAnswer::Yes ||
           SaveRecord();
}

void CZyrRecordView::OnRecordPicked(int, CZyrRecordset*) {}

void CZyrRecordView::PrintForm(int) {}

void CZyrRecordView::OnBeforeCodeListCheck() {}

void CZyrRecordView::OnCodeListValueMissing(int) {}

bool CZyrRecordView::TakesMissingCodeListValue(int)
{
    return false;
}

void CZyrRecordView::SetRight(long nRightCode, long nRightRecord)
{
    m_nRightCode = nRightCode;
    m_nRightRecord = nRightRecord;
}

int CZyrRecordView::GetReportTemplateId() const
{
    if (m_nReportTemplateId > 0)
        return m_nReportTemplateId;
    return GetDocument() ? GetDocument()->GetReportTemplateId() : 0;
}

bool CZyrRecordView::HoldsRecord() const
{
    return m_pSet && m_pSet->IsOpen() && !(m_pSet->IsEOF() && m_pSet->IsBOF());
}

bool CZyrRecordView::MayAddRecord()
{
    if (IsReadOnlyDocument() || !CanAddNew() || IsReadOnlyForUser() || !HasFieldThatTakesTyping())
        return false;
    // The form adds the rows of the list it goes along: what that list may not add, the form may not either. A
    // list without a New of its own leaves it to the form.
    CZyrListView* rows = GetFollowedList();
    return !rows || !rows->HasOwnNew() || rows->IsCommandEnabled(kCmdNew);
}

bool CZyrRecordView::HasFieldThatTakesTyping() const
{
    // Rows typed into a list of the form's own rows are typing too; a form of no bound fields types in its own way.
    if (!m_detailLists.empty() || m_fieldControls.empty())
        return true;
    // What the field takes on the row shown (another node's row takes none) says nothing of a new record.
    // A field the form never bound to a column takes typing as it was made: read-only, none.
    return std::ranges::any_of(m_fieldControls, [](CZyrFieldControl* control) {
        const auto* edit = dynamic_cast<const CZyrBoundEdit*>(control);
        const auto* line = dynamic_cast<const QLineEdit*>(control);
        const auto* plain = dynamic_cast<const QPlainTextEdit*>(control);
        const bool madeReadOnly = line ? line->isReadOnly() : plain && plain->isReadOnly();
        return !edit || (edit->IsDeclaredEditable() && (edit->IsBound() || !madeReadOnly));
    });
}

bool CZyrRecordView::IsReadOnlyDocument() const
{
    return GetDocument() && GetDocument()->IsReadOnlyTemplate();
}

bool CZyrRecordView::ShowDatabaseError(const CDBException& e) const
{
    return ZyrShowDbError("CZyrRecordView", e);
}
