#include "framework/ui/controls/ZyrBoundEdit.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrConditionFit.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/UserException.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

inline constexpr int kMatchRowsetSize = 5;
inline constexpr int kSqlNumeric = 2;
inline constexpr int kSqlDecimal = 3;

int SqlTypeOf(EZyrColumnType type)
{
    switch (type) {
    case EZyrColumnType::Numeric:
        return kSqlNumeric;
    case EZyrColumnType::Varchar:
        return 12;
    case EZyrColumnType::Integer:
        return 4;
    case EZyrColumnType::Double:
        return 8;
    case EZyrColumnType::Timestamp:
        return 93;
    case EZyrColumnType::LongBinary:
        return -4;
    }
    return -1;
}

QString LastPart(const QString& column)
{
    return column.mid(column.lastIndexOf(u'.') + 1);
}

// The places of a text column that its recordset declares a decimal number (SetFieldDecimals): the edit shows and
// takes it as a number, as a list shows it; none for any other column.
std::optional<int> DecimalTextPlaces(const CZyrRecordset* set, const CZyrColumn* column)
{
    if (!set || !column || column->type != EZyrColumnType::Varchar)
        return std::nullopt;
    const std::optional<int> declared = set->DeclaredDecimals(column->name);
    if (declared == CZyrRecordset::kShownAsAmount)
        return CZyrRecordset::kAmountDecimals;
    return declared && *declared >= 0 ? declared : std::nullopt;
}

} // namespace

CZyrBoundEdit::CZyrBoundEdit(const QString& columnName) : m_strColumn(columnName) {}

CZyrBoundEdit::~CZyrBoundEdit() = default;

// ---- Virtual operations with their defaults.

void CZyrBoundEdit::OpenLookup()
{
    CZyrRecordView* view = GetRecordView();
    if (!m_bAttached || !view || !m_bLookupEnabled || GetLookupTemplateId() == 0)
        return;
    QString filter;
    QString column;
    AppendFilter(filter, column);
    const int target = GetLookupTargetId() != 0 ? GetLookupTargetId() : m_nCtrlId;
    view->OpenLookup(GetLookupTemplateId(), target, m_pRecordset, filter, column);
}

void CZyrBoundEdit::OnValueShown(const QString&, CDataExchange*) {}

void CZyrBoundEdit::AfterExchange(const QString&, CDataExchange*) {}

void CZyrBoundEdit::PrepareLookupSet(CZyrRecordset*) {}

void CZyrBoundEdit::SetBoundValue(const QString& text)
{
    if (m_pValue)
        *static_cast<QString*>(m_pValue) = text;
}

QString CZyrBoundEdit::GetRememberKey() const
{
    return GetColumnName();
}

void CZyrBoundEdit::OnAttached()
{
    // A length of 0 sets no limit, as the edit control's own limit of 0 does; a limit of 0 would
    // refuse every character typed.
    const int length = GetMaxLength();
    SetTextLimit(length > 0 ? length : 32767);
    GetDecimals();
    GetFieldType();
    // A read-only control stays so, and so does one made uneditable before it was bound.
    m_bEditable = m_bEditable && !IsReadOnlyControl();
}

void CZyrBoundEdit::RefillLinkedCombos()
{
    if (IsLockedOut())
        return;
    for (CZyrComboBox* combo : m_linked.combos) {
        if (combo->IsBound())
            ZyrSendCommand(combo, kCmdRefill);
    }
}

bool CZyrBoundEdit::OnChanged()
{
    return true;
}

bool CZyrBoundEdit::IsNumeric()
{
    const int type = GetFieldType();
    return type == kSqlNumeric || type == kSqlDecimal;
}

bool CZyrBoundEdit::TakesOnlyNumbers()
{
    return IsNumeric();
}

bool CZyrBoundEdit::FormatNumberText()
{
    const QString typed = GetWindowText();
    if (!typed.isEmpty() && (!ZyrAcceptNumberInput(GetEditWidget(), typed) ||
                             !ZyrAcceptWholeNumberInput(GetEditWidget(), typed, m_pRecordset, m_pValue)))
        return false;
    CZyrNumber number(std::max(GetDecimals(), 0));
    number.ParseText(typed);
    SetWindowText(number.Format(ZyrDropsTrailingZeros(m_pRecordset, m_pValue)));
    return true;
}

QString CZyrBoundEdit::GetQueryColumn() const
{
    return GetColumnName();
}

QString CZyrBoundEdit::GetLookupColumn() const
{
    return GetColumnName();
}

bool CZyrBoundEdit::CanCommit()
{
    return true;
}

void CZyrBoundEdit::ReportExisting()
{
    ZyrWarn(ZyrUiFormatString(kStrAlreadyExists, ZyrFieldName(GetEditWidget()), u'"' + GetWindowText() + u'"'));
    UpdateValue(false);
}

bool CZyrBoundEdit::IsEmpty() const
{
    return !m_pValue || static_cast<const QString*>(m_pValue)->isEmpty();
}

bool CZyrBoundEdit::HasFilledLinked() const
{
    return m_linked.HasFilled();
}

bool CZyrBoundEdit::AreLinkedEmpty() const
{
    return !HasFilledLinked();
}

QString CZyrBoundEdit::GetSearchCondition()
{
    const QString column = GetColumnName();
    if (column.isEmpty() || IsEmpty())
        return QString();
    const QString value = *static_cast<const QString*>(m_pValue);
    QString condition;
    if (m_strOperator == u" LIKE OR ") {
        condition = SqlLikeAnyOf(SqlUpper(column), MakeUpperCopy(value), EZyrLike::Contains);
        if (condition.isEmpty())
            return QString();
    } else if (m_strOperator == u" LIKE ") {
        condition = SqlLike(column, value, EZyrLike::Prefix);
    } else {
        condition = column + m_strOperator + SqlTextLiteral(value);
    }
    return WithTablePrefix(condition);
}

void CZyrBoundEdit::ClearValue()
{
    if (!m_bClearable || !m_pValue)
        return;
    static_cast<QString*>(m_pValue)->clear();
    SetBoundFieldNull(m_pValue, true);
    m_bToldAdded = false;
    m_bTyped = false;
}

bool CZyrBoundEdit::FollowCondition(CZyrBoundEdit*)
{
    return false;
}

void CZyrBoundEdit::ApplyEditableState()
{
    if (CZyrRecordView* view = GetRecordView())
        SetReadOnlyControl(!(m_bEditable && view->IsEditable()));
}

void CZyrBoundEdit::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    if (m_pValue && !IsFormExchangingOneControl())
        DDV_Required(pDX, *static_cast<const QString*>(m_pValue), nCaptionId, GetEditWidget());
}

void CZyrBoundEdit::ValidatePositive(CDataExchange* pDX, int nCaptionId)
{
    if (m_pValue && !IsFormExchangingOneControl())
        DDV_GreaterThanZero(pDX, *static_cast<const QString*>(m_pValue), nCaptionId, GetEditWidget());
}

bool CZyrBoundEdit::UpdateValue(bool bSave)
{
    if (!m_pParent)
        return false;
    try {
        return ZyrRunDataExchange(m_pParent, bSave, [this](CDataExchange* pDX) { Exchange(pDX); });
    } catch (const std::exception&) {
        ZyrShowMessage(EZyrMessage::Error, ZyrUiString(kStrInternalError));
        return false;
    }
}

void CZyrBoundEdit::Exchange(CDataExchange* pDX)
{
    if (m_pValue && (m_pRecordset || m_bFree))
        ExchangeValue(pDX, m_pValue, m_bFree ? nullptr : m_pRecordset);
}

void CZyrBoundEdit::ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet)
{
    DoFieldExchange(pDX, static_cast<QString*>(pValue), pSet);
}

namespace {

// The record the set hangs on, or the set itself, is edited or added.
bool IsTopRecordEdited(const CZyrRecordset& set)
{
    const CZyrRecordset* record = &set;
    while (record->GetMaster())
        record = record->GetMaster();
    return record->IsEditing() || record->IsAdding();
}

} // namespace

void CZyrBoundEdit::DoFieldExchange(CDataExchange* pDX, QString* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    const bool save = pDX->m_bSaveAndValidate;
    if (!save) {
        // Another value shown, or the record's edit ended: the text is the stored row's.
        if (*pValue != GetWindowText() || !m_pRecordset || !IsTopRecordEdited(*m_pRecordset))
            m_bTyped = false;
        if (*pValue != m_strShown) {
            OnValueShown(*pValue, pDX);
            m_strShown = *pValue;
            m_bToldAdded = false;
        }
        if (pSet != m_pRecordset)
            m_bTakenFromList = true;
    }
    const bool dropZeros = ZyrDropsTrailingZeros(pSet, pValue);
    if (!pSet && IsNumeric())
        DDX_NumberText(pDX, m_nCtrlId, *pValue, GetDecimals(), dropZeros);
    else if (IsNumeric())
        DDX_FieldNumberText(pDX, m_nCtrlId, *pValue, pSet, GetDecimals());
    else if (pSet)
        DDX_FieldText(pDX, m_nCtrlId, *pValue, pSet);
    else {
        // A free edit keeps its text in a member of the form's record all the same: the column's length holds.
        DDV_TextLength(pDX, m_nCtrlId, m_pRecordset, pValue);
        DDX_FieldText(pDX, m_nCtrlId, *pValue, pSet);
    }
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!save)
        m_bModified = false;
    else
        AfterExchange(*pValue, pDX);
}

bool CZyrBoundEdit::CommitValue()
{
    return IsNumeric() ? FormatNumberText() : true;
}

QString CZyrBoundEdit::GetText() const
{
    return GetWindowText();
}

int CZyrBoundEdit::GetLookupTargetId() const
{
    return 0;
}

int CZyrBoundEdit::GetLookupTemplateId() const
{
    return 0;
}

QString CZyrBoundEdit::GetQueryCondition()
{
    const QString typed = GetText();
    if (typed.isEmpty())
        return QString();
    const bool infix = m_strOperator == u" LIKE MID ";
    return SqlLike(SqlUpper(GetLookupColumn()), MakeUpperCopy(typed), infix ? EZyrLike::Contains : EZyrLike::Prefix);
}

bool CZyrBoundEdit::ValidateCodeListValue()
{
    CZyrRecordView* view = GetRecordView();
    if (view)
        view->OnBeforeCodeListCheck();
    if (!m_pRecordset)
        return true;
    std::unique_ptr<CZyrRecordset> check = m_pRecordset->Clone();
    std::unique_ptr<CZyrRecordset> take = m_pRecordset->Clone();
    if (!check || !take)
        return true;
    if (!OpenMatches(*check, GetQueryCondition()))
        return false;
    const bool found = !check->IsEOF();
    if (!found) {
        if (view)
            view->OnCodeListValueMissing(GetLookupTargetId());
    } else {
        const long key = check->GetFieldText(0, true, true).toLong();
        check->MoveNextRow();
        if (check->IsEOF()) {
            take->SetKeyFilter(key);
            if (take->Open() && view)
                view->ExchangeSingleControl(GetLookupTargetId() != 0 ? GetLookupTargetId() : m_nCtrlId, take.get(),
                                            false, m_pRecordset);
            if (take->IsOpen())
                take->Close();
        } else {
            OpenLookup();
            m_bLookupPending = true;
        }
    }
    check->Close();
    if (found)
        return true;
    const bool lookupInEdit =
        IsFormLookup() && (m_pRecordset->IsEditing() || m_pRecordset->IsAdding() || m_pRecordset->IsEmptyOnPurpose());
    // A name of no row, which the lookup cannot add either, would be dropped or refused by the save without naming
    // the field. A row that the field's narrowing leaves out (another group's) is still the save's to find.
    const bool addsRows = m_bAutoAddToCodeList || m_pRecordset->IsLookupInsert() || !m_pRecordset->GetMaster() ||
                          (view && view->TakesMissingCodeListValue(m_nCtrlId));
    const auto namesNoRow = [&] {
        std::unique_ptr<CZyrRecordset> rows = m_pRecordset->Clone();
        const bool opened = rows && OpenMatches(*rows, CZyrBoundEdit::GetQueryCondition());
        return opened && rows->IsEOF();
    };
    if (lookupInEdit && (m_bCodeListOnly || (!addsRows && namesNoRow()))) {
        ZyrWarn(ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(GetEditWidget()), GetWindowText()));
        return false;
    }
    if (m_bAutoAddToCodeList && IsFormLookup()) {
        ZyrWarn(ZyrUiFormatString(kStrAddedToCodeList, ZyrFieldName(GetEditWidget()), GetWindowText()));
        m_bToldAdded = true;
        if (dynamic_cast<CZyrBoundEdit*>(QApplication::focusWidget()))
            GetEditWidget()->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool CZyrBoundEdit::OpenMatches(CZyrRecordset& rows, const QString& condition)
{
    PrepareLookupSet(&rows);
    rows.SetMultiFetchRows(kMatchRowsetSize);
    m_bComposingCheck = true;
    // The linked fields name their tables as their own recordsets do; the check joins them under its aliases.
    rows.SetFilter(ZyrFitCondition(rows, condition));
    m_bComposingCheck = false;
    return rows.Open();
}

int CZyrBoundEdit::GetCaptionId() const
{
    return m_nCaptionId;
}

QString CZyrBoundEdit::GetColumnName() const
{
    return m_strColumn;
}

int CZyrBoundEdit::GetMaxLength()
{
    const CZyrColumn* column = DeclaredColumn();
    if (!column)
        return -1;
    if (column->type == EZyrColumnType::Varchar)
        return column->length;
    // A number shows its digits grouped by three, with a sign and a decimal separator: a limit of its digits alone
    // would cut the text that the field shows once committed.
    return column->type == EZyrColumnType::Numeric ? column->precision + column->precision / 3 + 2 : -1;
}

int CZyrBoundEdit::GetDecimals()
{
    if (m_nDecimals >= 0)
        return m_nDecimals;
    const CZyrColumn* column = DeclaredColumn();
    if (column && column->type == EZyrColumnType::Numeric)
        m_nDecimals = column->scale;
    else if (const std::optional<int> places = DecimalTextPlaces(m_pRecordset, column))
        m_nDecimals = *places;
    return m_nDecimals;
}

int CZyrBoundEdit::GetFieldType()
{
    if (m_nFieldType == -1)
        if (const CZyrColumn* column = DeclaredColumn())
            m_nFieldType = DecimalTextPlaces(m_pRecordset, column) ? kSqlDecimal : SqlTypeOf(column->type);
    return m_nFieldType;
}

// ---- Binding.

bool CZyrBoundEdit::Attach(QWidget* pParent, int nId, CZyrRecordset* pSet)
{
    m_pParent = pParent;
    m_nCtrlId = nId;
    m_pRecordset = pSet;
    if (ZyrGetControlId(GetEditWidget()) != nId)
        ZyrSetControlId(GetEditWidget(), nId);
    m_bAttached = pParent != nullptr;
    if (m_bAttached)
        OnAttached();
    return m_bAttached;
}

bool CZyrBoundEdit::Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pSet)
{
    if (Attach(pParent, nId, pSet)) {
        m_pValue = pValue;
        if (m_bRemember)
            RestoreRememberedValue();
    }
    return m_bAttached;
}

bool CZyrBoundEdit::BindValue(QWidget* pForm, int nId, QString* pValue)
{
    m_bFree = true;
    return Bind(pForm, nId, pValue, nullptr);
}

bool CZyrBoundEdit::BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet)
{
    return DeclaresColumnOf(pSet, {EZyrColumnType::Varchar, EZyrColumnType::Numeric}) &&
           Bind(pParent, nId, static_cast<QString*>(pMember), pSet);
}

bool CZyrBoundEdit::DeclaresColumnOf(CZyrRecordset* pSet, std::initializer_list<EZyrColumnType> types) const
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, LastPart(m_strColumn));
    return bound && std::find(types.begin(), types.end(), bound.pColumn->type) != types.end();
}

bool CZyrBoundEdit::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pFormSet, m_strColumn);
    return bound && BindMember(pForm, ZyrGetControlId(GetEditWidget()), bound.Member(), bound.pSet);
}

void CZyrBoundEdit::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    if (!pSet || pSet == m_pRecordset) {
        Exchange(pDX);
        return;
    }
    const CZyrBoundColumn qualified = ZyrFindBoundColumn(pSet, m_strColumn);
    const CZyrBoundColumn bound = qualified ? qualified : ZyrFindBoundColumn(pSet, LastPart(m_strColumn));
    if (bound)
        ExchangeValue(pDX, bound.Member(), bound.pSet);
}

void CZyrBoundEdit::ChangeEditable(bool on)
{
    m_bEditable = on;
    ApplyEditableState();
}

const CZyrColumn* CZyrBoundEdit::DeclaredColumn() const
{
    const QString column = GetColumnName();
    if (!m_pRecordset || column.isEmpty())
        return nullptr;
    return ZyrFindBoundColumn(m_pRecordset, LastPart(column)).pColumn;
}

void CZyrBoundEdit::RestoreRememberedValue()
{
    const QString key = GetRememberKey();
    if (key.isEmpty())
        return;
    const QString remembered = GetProfileString(QStringLiteral("Promenne"), key);
    if (!remembered.isEmpty())
        SetBoundValue(remembered);
}

// ---- Linked and dependent controls.

bool CZyrBoundEdit::IsLockedOut() const
{
    return m_pParent && CZyrExchangeLockout::Current() == m_pParent;
}

bool CZyrBoundEdit::FillLinked(bool bSave)
{
    if (IsLockedOut())
        return true;
    if (!m_linked.Update(bSave))
        return false;
    // A name to be added that follows this field is added where the field points now.
    for (CZyrBoundEdit* edit : m_linked.edits) {
        if (!bSave && edit->IsAttached() && edit->HoldsNameToBeAdded() && !edit->CommitValue())
            return false;
    }
    return true;
}

bool CZyrBoundEdit::HoldsNameToBeAdded() const
{
    const long* key = m_pRecordset ? m_pRecordset->GetKeyMember() : nullptr;
    return m_bToldAdded && IsFormLookup() && !IsEmpty() && (!key || !ZyrIsSetKey(*key));
}

bool CZyrBoundEdit::HoldsTypedText() const
{
    return m_bTyped && IsFormLookup() && !GetWindowText().isEmpty();
}

void CZyrBoundEdit::ClearLinked()
{
    m_linked.Clear();
    ReleaseEmptiedFollowers(m_linked);
}

bool CZyrBoundEdit::ClearAndFillLinked()
{
    ClearLinked();
    return FillLinked(false);
}

void CZyrBoundEdit::ClearDependents()
{
    m_dependents.Clear();
    ReleaseEmptiedFollowers(m_dependents);
}

bool CZyrBoundEdit::UpdateDependents(bool bSave)
{
    return IsLockedOut() || m_dependents.Update(bSave);
}

void CZyrBoundEdit::AppendFilter(QString& filter, QString& column)
{
    const QString condition = GetQueryCondition();
    if (condition.isEmpty())
        return;
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    filter += condition;
    column = GetQueryColumn();
}

void CZyrBoundEdit::ValidateLongRange(CDataExchange* pDX, long nMin, long nMax)
{
    if (m_pValue && !IsFormExchangingOneControl())
        DDV_MinMaxLong(pDX, CZyrRecordset::TextToLong(*static_cast<const QString*>(m_pValue)), nMin, nMax);
}

// ---- Shared steps of the typed edits.

CZyrRecordView* CZyrBoundEdit::GetRecordView() const
{
    return dynamic_cast<CZyrRecordView*>(m_pParent);
}

CZyrPropertyPageEx* CZyrBoundEdit::GetPropertyPage() const
{
    return dynamic_cast<CZyrPropertyPageEx*>(m_pParent);
}

bool CZyrBoundEdit::IsFormExchangingOneControl() const
{
    if (const CZyrPropertyPageEx* page = GetPropertyPage())
        return page->IsSingleControlExchange();
    const CZyrRecordView* view = GetRecordView();
    return view && view->IsSingleControlExchange();
}

QString CZyrBoundEdit::WithTablePrefix(const QString& condition) const
{
    return m_strTablePrefix.isEmpty() ? condition : m_strTablePrefix + u'.' + condition;
}

void CZyrBoundEdit::SetBoundFieldNull(void* pMember, bool null)
{
    if (!m_bFree && m_pRecordset)
        m_pRecordset->SetFieldNull(pMember, null);
}

void CZyrBoundEdit::ShowCaptionMessage(int nWithCaption, int nWithoutCaption, const QString& arg2) const
{
    if (const QString name = ZyrFieldName(GetEditWidget()); !name.isEmpty())
        ZyrWarn(ZyrUiFormatString(nWithCaption, name, arg2));
    else
        ZyrWarn(ZyrUiFormatString(nWithoutCaption, arg2));
}

bool CZyrBoundEdit::IsFormLookup() const
{
    return m_pRecordset && m_pRecordset->GetMaster() && m_pRecordset->IsUsed();
}

// ---- Typing and committing.

namespace {

// The user types into the lookup while it or the record it hangs on is edited or added: a save
// that was refused has ended the edit of the record's lookups, not of the record. A row the form
// puts in the lookup (a pick) is no typing: it stays linked as it was put in.
bool IsRecordEdited(const CZyrRecordset& lookup, bool typed)
{
    return typed && (lookup.IsEditing() || IsTopRecordEdited(lookup));
}

} // namespace

void CZyrBoundEdit::OnChange()
{
    if (CZyrPropertyPageEx* page = GetPropertyPage())
        ZyrSendCommand(page, kCmdBeginEdit);
    if (CZyrRecordView* view = GetRecordView()) {
        if (!view->CanBeginEditFrom(m_nCtrlId)) {
            UpdateValue(false);
            return;
        }
        if (view->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(view->GetViewWidget(), kCmdBeginEdit);
        if (view->GetState() == CZyrRecordView::kBrowse) {
            // The form did not begin editing: the edit shows the stored value again.
            UpdateValue(false);
            return;
        }
    }
    m_bToldAdded = false;
    if (!m_pRecordset || m_bFree) {
        ClearDependents();
        UpdateDependents(false);
        m_bTakenFromList = false;
        m_bModified = true;
        if (!OnChanged())
            UpdateValue(false);
        return;
    }
    if (m_bEditableOnlyNew && !m_pRecordset->IsAdding()) {
        ZyrWarn(ZyrUiFormatString(kStrFixedAfterSave, u'"' + ZyrFieldName(GetEditWidget()) + u'"'));
        UpdateValue(false);
        return;
    }
    const bool typed = !GetRecordView() || !GetRecordView()->IsProgrammaticExchange();
    if (NamesItsRow() && IsFormLookup() && IsRecordEdited(*m_pRecordset, typed))
        ReleaseLookupRow();
    ClearDependents();
    UpdateDependents(false);
    m_bTakenFromList = false;
    if (!OnChanged()) {
        UpdateValue(false);
        return;
    }
    m_bModified = true;
    m_bTyped = typed;
}

void CZyrBoundEdit::ReleaseLookupRow()
{
    // The linked row's other texts no longer describe what the field names.
    m_pRecordset->ClearLookupText();
    // Saving relinks the lookup by its unique key instead of renaming the linked row; the row's
    // GUID goes with its key, or the key's GUID alternative would find the old row again.
    if (long* key = m_pRecordset->GetKeyMember(); key && m_pRecordset->IsLookupFind()) {
        *key = kPseudoNullLong;
        if (QString* guid = m_pRecordset->GetGuidMember())
            guid->clear();
    }
}

void CZyrBoundEdit::ClearPickedRow()
{
    // The other fields of the row picked no longer show it: what the form asks of the pick is asked again. What the
    // user typed into them is no text of that row: it stays, and names the row the save links.
    for (QWidget* child : m_pParent->findChildren<QWidget*>()) {
        auto* field = dynamic_cast<CZyrBoundEdit*>(child);
        if (!field || field == this || field->m_pRecordset != m_pRecordset || !field->IsAttached() || field->m_bFree)
            continue;
        if (field->HoldsTypedText()) {
            field->UpdateValue(true);
        } else {
            field->ClearValue();
            field->UpdateValue(false);
        }
    }
}

bool CZyrBoundEdit::NamesItsRow() const
{
    return m_bStartsEdit || (!m_pRecordset->IsLookupUpdate() && m_pValue && m_pRecordset->BuildUniqueFilter(m_pValue));
}

void CZyrBoundEdit::ReleaseEmptiedFollowers(const CZyrLinkedControls& followers)
{
    if (!IsFormLookup() || (GetRecordView() && GetRecordView()->IsProgrammaticExchange()))
        return;
    // A field of another lookup of the same record that followed this lookup's field now shows nothing of the row it
    // showed: that row's name, identifier and parent no longer link it, or the save would find or copy that row by
    // what is left. The rows a typed row links in turn are that row's to keep.
    for (CZyrBoundEdit* follower : followers.edits) {
        CZyrRecordset* other = follower->m_pRecordset;
        if (other && other != m_pRecordset && other->GetMaster() == m_pRecordset->GetMaster() &&
            follower->IsAttached() && follower->m_pValue && !follower->m_bFree && follower->IsFormLookup() &&
            static_cast<const QString*>(follower->m_pValue)->isEmpty() && IsRecordEdited(*other, true))
            follower->ReleaseLookupRow();
    }
}

void CZyrBoundEdit::OnCommit()
{
    if (!m_bAttached || m_bCommitting)
        return;
    m_bCommitting = true;
    // Letters in a number field are refused with a box once; the field then keeps the focus without another box
    // until the user corrects the text or drops the typing. Other refusals depend on more than the text: they are
    // checked again.
    if (m_bModified && !m_strRefused.isNull() && GetWindowText() == m_strRefused && TakesOnlyNumbers() &&
        !IsNumberInput(m_strRefused)) {
        ZyrSendCommand(m_pParent, kCmdRefused);
        GetEditWidget()->setFocus(Qt::OtherFocusReason);
        m_bCommitting = false;
        return;
    }
    m_strRefused = QString();
    if (m_bModified) {
        // A field that only picks a row of its list, or names that row, left empty, picks none: the row it showed is
        // not renamed to nothing, and the row's other fields show it no more, so a save that asks for one of them
        // refuses at once instead of dropping the row the form still showed.
        if (m_pRecordset && !m_bFree && GetWindowText().isEmpty() && (m_bCodeListOnly || NamesItsRow()) &&
            IsFormLookup() && IsRecordEdited(*m_pRecordset, true)) {
            ReleaseLookupRow();
            ClearPickedRow();
        }
        CZyrRecordView* view = GetRecordView();
        bool accepted = CommitValue() && UpdateValue(true) && FillLinked(false);
        if (accepted && view) {
            const bool due = !m_bTakenFromList &&
                             (view->NeedsCodeListCheck(m_nCtrlId) || (m_bCodeListOnly && !GetWindowText().isEmpty()));
            if (due) {
                accepted = ValidateCodeListValue();
                if (accepted && m_bTakenFromList)
                    accepted = CommitValue() && UpdateValue(true) && FillLinked(false);
            }
            if (accepted)
                view->AfterControlCommitted(m_pRecordset, m_pValue);
        }
        accepted = accepted && CanCommit() && (!view || view->OnControlCommitted(m_nCtrlId)) && !m_bLookupPending;
        if (accepted) {
            ZyrSendCommand(m_pParent, kCmdAccepted);
            m_bModified = false;
        } else {
            ZyrSendCommand(m_pParent, kCmdRefused);
            if (!m_bLookupPending) {
                m_strRefused = GetWindowText();
                GetEditWidget()->setFocus(Qt::OtherFocusReason);
            }
        }
        m_bLookupPending = false;
    }
    m_bCommitting = false;
    m_bTakenFromList = false;
}

void CZyrBoundEdit::OnSetCallingControl()
{
    const int target = GetLookupTargetId() != 0 ? GetLookupTargetId() : m_nCtrlId;
    if (CZyrRecordView* view = GetRecordView(); view && view->GetExchangeControl() == target)
        view->SetExchangeTarget(GetEditWidget());
    else if (CZyrPropertyPageEx* page = GetPropertyPage(); page && page->GetExchangeCtrlId() == target)
        page->SetExchangeWnd(GetEditWidget());
}

bool CZyrBoundEdit::OnCommand(int nId, qintptr)
{
    switch (nId) {
    case kCmdClearValue:
        ClearValue();
        return true;
    case kCmdLookup:
        OpenLookup();
        return true;
    case kCmdCommit:
        OnCommit();
        return true;
    case kCmdPopupSelected:
        m_bTakenFromList = true;
        return true;
    case kCmdSetExchangeTarget:
        OnSetCallingControl();
        return true;
    case kCmdMarkChanged:
        OnChange();
        return true;
    case kCmdRefill:
    case kCmdAfterUpdate:
        return true;
    default:
        return false;
    }
}

bool CZyrBoundEdit::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdLookup:
        cmdUI.Enable(GetRecordView() && m_bLookupEnabled && GetLookupTemplateId() != 0);
        return true;
    case kCmdMarkChanged:
        cmdUI.Enable(!m_bModified);
        return true;
    case kCmdClearValue:
    case kCmdCommit:
    case kCmdPopupSelected:
    case kCmdSetExchangeTarget:
    case kCmdRefill:
    case kCmdAfterUpdate:
        cmdUI.Enable(true);
        return true;
    default:
        return false;
    }
}

namespace {

// A button that throws away what was typed: going to it is no attempt to leave the field with its value, and a
// refusal there would keep the user from ever pressing it.
bool DiscardsTyping(const QWidget* widget)
{
    if (!qobject_cast<const QAbstractButton*>(widget))
        return false;
    switch (ZyrGetControlId(widget)) {
    case kCmdCancel:
    case kCmdCancelEdit:
    case kCmdRefresh:
    case kCmdPickCancel:
    case kCmdDetailDiscard:
    case kCmdDetailDiscardOther:
    case kCmdDetailRestore:
        return true;
    default:
        return false;
    }
}

} // namespace

void CZyrBoundEdit::OnFocusLeft(QWidget* now)
{
    // Leaving for another top-level window (the lookup list) does not commit.
    if (ZyrIsInSameFrame(GetEditWidget(), now) && !DiscardsTyping(now))
        OnCommit();
}
