/*
 * Ties a combo to a text member of a recordset or to a free string, and fills its items from a
 * separate list recordset when it has one. Binding opens that list and loads the items; exchanges
 * then move the text between widget and member. Typing marks the combo modified and waits for the
 * focus to leave or for a commit command, while choosing an item commits at once. A commit
 * formats, stores, refreshes the linked controls, and answers the parent with accepted or refused.
 * The exchange lockout on the parent and the committing flag keep these steps from setting each
 * other off again.
 */
#include "framework/ui/controls/ZyrComboBox.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/UserException.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/util/ZyrNumber.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

inline constexpr int kListRowsetSize = 100;
inline constexpr int kMatchRowsetSize = 5;
inline constexpr int kSqlNumeric = 2;
inline constexpr int kSqlDecimal = 3;

} // namespace

// The part after the last dot is the plain column name and the full text is kept as declared:
// "Org.NazOrg" gives "NazOrg". Without a dot lastIndexOf returns -1, so mid(0) keeps the whole
// name.
CZyrComboBox::CZyrComboBox(const QString& columnName, bool dropDownList, QWidget* parent)
    : QComboBox(parent), m_strColumnName(columnName.mid(columnName.lastIndexOf(u'.') + 1)),
      m_strDeclaredColumn(columnName)
{
    setEditable(!dropDownList);
    // Qt would otherwise add typed text to the items on Enter; here that is left to the
    // after-update command, for combos that add missing texts.
    setInsertPolicy(QComboBox::NoInsert);
    // The width comes from the column, not from the texts the list happens to hold.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(ZyrFieldChars(0));
    // A pick-only combo has no line edit. textEdited comes from the user's typing and not from
    // text set in code, so showing a record does not mark the combo modified.
    if (QLineEdit* edit = lineEdit())
        connect(edit, &QLineEdit::textEdited, this, [this] { OnEditTextChanged(); });
    connect(this, &QComboBox::activated, this, [this] { OnSelectionChanged(); });
    // However the items come (a recordset, a code list, fixed texts), the longest shows whole.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { FitItems(first, last); });
}

CZyrComboBox::~CZyrComboBox()
{
    if (m_pListSet && m_pListSet->IsOpen())
        m_pListSet->Close();
}

// Opens the form's recordset on first need. Null stands both for no recordset and for a failed
// open, so callers test one pointer.
CZyrRecordset* CZyrComboBox::OpenFormRecordset()
{
    if (m_pFormSet && !m_pFormSet->IsOpen() && !m_pFormSet->Open())
        return nullptr;
    return m_pFormSet;
}

// ---- Virtual operations with their defaults.

int CZyrComboBox::GetFieldType()
{
    // -1 means not yet known. If the recordset cannot be opened, the value stays -1 and the next
    // call tries again.
    if (m_nFieldType == -1 && !m_strColumnName.isEmpty())
        if (CZyrRecordset* set = OpenFormRecordset())
            m_nFieldType = set->GetFieldSqlTypeByName(m_strColumnName);
    return m_nFieldType;
}

int CZyrComboBox::GetDecimals()
{
    if (m_nDecimals == -1 && !m_strColumnName.isEmpty())
        if (CZyrRecordset* set = OpenFormRecordset())
            m_nDecimals = set->GetFieldScale(set->GetFieldIndex(m_strColumnName));
    return m_nDecimals;
}

bool CZyrComboBox::IsNumeric()
{
    const int type = GetFieldType();
    return type == kSqlDecimal || type == kSqlNumeric;
}

// Rewrites the typed number in the column's format. The result is true whatever was typed, so this
// step does not stop a commit.
bool CZyrComboBox::FormatNumberText()
{
    CZyrNumber number(std::max(GetDecimals(), 0));
    number.ParseText(GetSelectedText());
    setEditText(number.Format(m_pFormSet && m_pFormSet->TrimsTrailingZeros(-1)));
    return true;
}

void CZyrComboBox::OnValueShown(const QString&, CDataExchange*) {}

void CZyrComboBox::AfterExchange(const QString&, CDataExchange*) {}

int CZyrComboBox::GetCurSel() const
{
    // An editable combo can keep its current index while the user types something else. With
    // "Praha" current and "Prah" typed, the texts differ and the result is -1, so GetSelectedText
    // returns the typed text.
    const int index = currentIndex();
    return index >= 0 && (!isEditable() || currentText() == itemText(index)) ? index : -1;
}

QString CZyrComboBox::GetSelectedText() const
{
    return GetCurSel() >= 0 ? itemText(GetCurSel()) : currentText();
}

void CZyrComboBox::SelectString(const QString& text)
{
    // The search begins at the second item and comes to the first one last: three items are tried
    // as 1, 2, 0. A leading empty item is thus tested after the others. An empty list skips the
    // loop, so there is no division by zero.
    for (int step = 1; step <= count(); ++step) {
        const int index = step % count();
        if (itemText(index).startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            return;
        }
    }
}

QString CZyrComboBox::GetBoundColumn() const
{
    return GetColumnName();
}

void CZyrComboBox::SetAllowEmpty(bool allowEmpty)
{
    m_bAllowEmpty = allowEmpty;
    // Allowing an empty value drops the check for a selection; passing false does not bring that
    // check back.
    if (allowEmpty)
        m_bSelectionCheck = false;
}

void CZyrComboBox::ExchangeField(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet)
{
    DoFieldExchange(pDX, nId, value, pSet);
}

void CZyrComboBox::RefillLinkedCombos()
{
    // While the parent exchanges its controls, a refill would rebuild the lists in the middle of
    // it, so the call is dropped.
    if (m_pParent && CZyrExchangeLockout::Current() == m_pParent)
        return;
    for (CZyrComboBox* combo : m_linked.combos) {
        if (combo->IsBound())
            ZyrSendCommand(combo, kCmdRefill);
    }
}

QString CZyrComboBox::GetQueryText() const
{
    const QString qualifier = GetSourceQualifier();
    return qualifier.isEmpty() ? GetListColumn() : qualifier + u'.' + GetListColumn();
}

QString CZyrComboBox::GetSourceQualifier() const
{
    return m_pFormSet ? m_pFormSet->GetSourceName() : QString();
}

bool CZyrComboBox::OnChanged()
{
    return true;
}

void CZyrComboBox::ReportExists()
{
    ZyrWarn(ZyrUiFormatString(kStrAlreadyExists, ZyrFieldName(this), u'"' + GetSelectedText() + u'"'));
    UpdateValue(false);
}

int CZyrComboBox::GetCaptionId() const
{
    return 0;
}

bool CZyrComboBox::IsFixedAfterSave() const
{
    return m_bFixedAfterSave;
}

bool CZyrComboBox::IsEmpty() const
{
    return !m_pValue || m_pValue->isEmpty();
}

bool CZyrComboBox::AnyLinkedFilled() const
{
    return m_linked.HasFilled();
}

// Empties the member and marks it NULL, but does not write to the widget; the text on screen
// changes with the next exchange that shows the value.
void CZyrComboBox::ClearValue()
{
    if (!m_pValue)
        return;
    m_pValue->clear();
    if (m_pFormSet)
        m_pFormSet->SetFieldNull(m_pValue, true);
}

void CZyrComboBox::ValidateSelection(CDataExchange* pDX, int nCaptionId)
{
    const CZyrRecordView* view = GetRecordView();
    // When the form exchanges a single control, an empty combo must not block it, so the required
    // check is left out.
    if (view && view->IsSingleControlExchange())
        return;
    QString text = GetSelectedText();
    if (text.isEmpty() && GetCurSel() >= 0)
        text = itemText(GetCurSel());
    DDV_Required(pDX, text, nCaptionId, this);
}

QString CZyrComboBox::GetListColumnText() const
{
    return GetQueryText();
}

bool CZyrComboBox::PrepareListSet(CZyrRecordset*)
{
    return true;
}

QString CZyrComboBox::GetListFilter() const
{
    return QString();
}

QString CZyrComboBox::GetLikeCondition() const
{
    if (GetColumnName().isEmpty() || !m_pValue)
        return QString();
    return SqlLike(GetColumnName(), *m_pValue, EZyrLike::Prefix);
}

bool CZyrComboBox::ApplyEditableState()
{
    // Under a parent that is no form there is nobody else to ask, and the combo's own flag
    // decides.
    CZyrRecordView* view = GetRecordView();
    const bool enabled = m_bEditable && (!view || view->IsEditable());
    setEnabled(enabled);
    return enabled;
}

bool CZyrComboBox::UpdateValue(bool bSave)
{
    if (!m_pParent)
        return false;
    // Held until the method returns. FillLinked and RefillLinkedCombos compare it with their
    // parent and do nothing meanwhile; Commit calls FillLinked after this method has returned,
    // when the lockout is over.
    CZyrExchangeLockout lockout(m_pParent);
    CDataExchange dx(m_pParent, bSave);
    try {
        ExchangeBound(&dx);
    } catch (const CUserException&) {
        // A user exception ends quietly as a refusal, while other standard exceptions show the
        // general error message. Both give false, which Commit turns into the refused answer.
        return false;
    } catch (const std::exception&) {
        ZyrShowMessage(EZyrMessage::Error, ZyrUiString(kStrInternalError));
        return false;
    }
    return true;
}

void CZyrComboBox::ExchangeBound(CDataExchange* pDX)
{
    if ((!m_pFormSet && !m_bFree) || !m_pValue)
        return;
    // Tells DoFieldExchange that the combo's own member is being exchanged, which leaves out the
    // formatting step that follows a value shown from another recordset.
    const QScopedValueRollback exchanging(m_bExchanging, true);
    DoFieldExchange(pDX, m_nCtrlId, *m_pValue, m_pFormSet);
}

void CZyrComboBox::DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet)
{
    ApplyEditableState();
    const bool save = pDX->m_bSaveAndValidate;
    // The hook runs only when the value differs from the one shown last, and before the trailing
    // blanks are cut, so an override sees the text as the member holds it.
    if (!save && value != m_strLastShown) {
        OnValueShown(value, pDX);
        m_strLastShown = value;
    }
    // A member may have been given text while its field is still marked NULL; the mark is cleared
    // first so that the exchange below does not meet text in a NULL field.
    if (!m_bFree && pSet && pSet->IsFieldNull(&value) && !value.isEmpty())
        pSet->SetFieldNull(&value, false);
    if (!save)
        value = ZyrTrimmedRight(value);
    if (m_bFree) {
        DDX_CBStringEx(pDX, nId, value, this, GetMaxLength());
    } else if (!IsNumeric()) {
        DDX_FieldCBStringEx(pDX, nId, value, pSet, this, GetMaxLength());
    } else if (save) {
        DDX_FieldNumberText(pDX, nId, value, pSet, GetDecimals());
    } else {
        // A copy is formatted for display, so the member keeps its own text. An empty value is
        // passed on empty instead of being turned into a formatted zero.
        QString shown = value;
        if (!shown.isEmpty()) {
            CZyrNumber number(GetDecimals());
            number.SetText(shown);
            shown = number.Format(pSet && pSet->TrimsTrailingZeros(-1));
        }
        DDX_FieldCBStringEx(pDX, nId, shown, pSet, this, GetMaxLength());
    }
    if (!save && !m_bExchanging)
        Validate();
    if (m_bSelectionCheck)
        ValidateSelection(pDX, GetCaptionId());
    // Showing a value ends any pending change. Saving leaves the modified mark alone, because
    // Commit clears it only after the later steps have accepted the value too.
    if (!save)
        m_bModified = false;
    else
        AfterExchange(value, pDX);
}

bool CZyrComboBox::Validate()
{
    return IsNumeric() ? FormatNumberText() : true;
}

int CZyrComboBox::GetMaxLength()
{
    if (m_strColumnName.isEmpty())
        return 0;
    // The length is a help to typing: a column that the form's query does not select sets none,
    // and no box tells of it.
    CZyrRecordset* set = OpenFormRecordset();
    // Oracle folds unquoted names to upper case, hence the upper-case name for the index test. The
    // result 0 means no limit: Bind sets a maximum length only above 0.
    return set && set->GetFieldIndex(set->IsOracle() ? m_strColumnName.toUpper() : m_strColumnName) >= 0
               ? set->GetFieldPrecisionByName(m_strColumnName)
               : 0;
}

// Looks for rows matching the current text and, when there is exactly one, shows that row through
// the form's lookup control. No match or several leave the form as it is. Both queries run on
// clones, so the position of the list or form recordset is not disturbed.
void CZyrComboBox::CheckUniqueMatch()
{
    if (!m_pFormSet)
        return;
    const CZyrRecordset* source = m_pListSet && !m_bNoOwnList ? m_pListSet.get() : m_pFormSet;
    std::unique_ptr<CZyrRecordset> matches = source->Clone();
    std::unique_ptr<CZyrRecordset> match = source->Clone();
    matches->SetMultiFetchRows(kMatchRowsetSize);
    matches->SetFilter(GetQueryCondition());
    if (matches->Open() && !matches->IsEOF()) {
        // Relies on the first column of the cloned query being the row's numeric key, since the
        // full row is fetched again by it.
        const long key = matches->GetFieldText(0, true, true).toLong();
        matches->MoveNextRow();
        // Reaching the end after one step proves a single match: with two rows the recordset would
        // now stand on the second, and nothing would be taken over.
        if (matches->IsEOF()) {
            match->SetKeyFilter(key);
            CZyrRecordView* view = GetRecordView();
            if (match->Open() && view)
                view->ExchangeSingleControl(GetLookupControlId(), match.get(), false, m_pFormSet);
        }
    }
    if (matches->IsOpen())
        matches->Close();
    if (match->IsOpen())
        match->Close();
}

int CZyrComboBox::GetLookupControlId() const
{
    return 0;
}

int CZyrComboBox::GetLookupTemplateId() const
{
    return 0;
}

QString CZyrComboBox::GetQueryCondition() const
{
    const QString text = GetSelectedText();
    if (text.isEmpty())
        return QString();
    // An exact-match combo compares the whole text, so "Pra" does not find "Praha"; otherwise the
    // text is used as a prefix and does. Empty text gives no condition at all.
    if (m_bExactMatch)
        return GetColumnName() + QStringLiteral(" = ") + SqlTextLiteral(text);
    return SqlLike(GetColumnName(), text, EZyrLike::Prefix);
}

QString CZyrComboBox::GetColumnName() const
{
    return m_strColumnName;
}

QString CZyrComboBox::GetListColumn() const
{
    return GetColumnName();
}

void CZyrComboBox::Refill()
{
    if (!m_bBound)
        return;
    if (!m_bNoOwnList && m_pListSet) {
        // The filter is asked for again on each refill, as it may depend on values that have
        // changed since. The base filter is then added to it, with the active base filter standing
        // in when the set has none of its own.
        m_pListSet->SetFilter(GetListFilter());
        const QString base = m_pListSet->GetBaseFilter();
        m_pListSet->AddFilter(base.isEmpty() ? m_pListSet->GetActiveBaseFilter() : base);
        m_pListSet->Requery();
    }
    // The old items must go first or the refill would double them. A combo without its own list
    // recordset ends up empty, because FillFromRecordset returns at once for it.
    clear();
    FillFromRecordset();
    m_bModified = false;
}

QString CZyrComboBox::GetItemText()
{
    // The item is read by the expression that the list fetched.
    return m_bNoOwnList || !m_pListSet ? QString() : m_pListSet->GetFieldTextByName(GetListColumnText());
}

void CZyrComboBox::FillFromRecordset()
{
    if (!m_bBound || m_bNoOwnList || !m_pListSet)
        return;
    if (m_bAllowEmpty)
        addItem(QString());
    // A previous fill left the recordset at its end, so each fill has to start from the first row
    // again.
    m_pListSet->MoveFirstRow();
    while (!m_pListSet->IsEOF()) {
        addItem(GetItemText());
        m_pListSet->MoveNextRow();
    }
}

// Widens the combo for newly inserted items by converting pixel widths to a count of "x" widths,
// rounded up. With an "x" 6 wide, a text of 50 needs (50 + 5) / 6 = 9 places. If ItemTextRect
// takes 8 off the item, the place grows to 58 and the count to 10.
void CZyrComboBox::FitItems(int first, int last)
{
    // The contents length counts characters of the width of an "x": an item of capitals and wide letters needs more
    // of them than it has letters.
    const QFontMetrics metrics = fontMetrics();
    const int x = std::max(1, metrics.horizontalAdvance(u'x'));
    int longest = 0;
    for (int i = first; i <= last; ++i) {
        // The place whose text room holds the item's text.
        const int text = metrics.horizontalAdvance(itemText(i));
        int place = text;
        // The upper bound ends the loop even when an override returns a text area that does not
        // grow with the item.
        while (place < 4 * text + 100 && ItemTextRect(QRect(0, 0, place, metrics.height())).width() < text)
            ++place;
        longest = std::max(longest, (place + x - 1) / x);
    }
    // A shorter list leaves the width as it is, so a refill does not make the combo jump to a
    // smaller size.
    if (longest > minimumContentsLength())
        setMinimumContentsLength(std::min(longest, kZyrMostShownChars));
}

// By default the text may use the whole item. An override that draws something beside the text
// returns the smaller area, and FitItems then allows for it.
QRect CZyrComboBox::ItemTextRect(const QRect& item) const
{
    return item;
}

// ---- Binding.

void CZyrComboBox::SetListRecordset(std::unique_ptr<CZyrRecordset> pListSet)
{
    m_pListSet = std::move(pListSet);
}

void CZyrComboBox::ChangeEditable(bool editable)
{
    m_bEditable = editable;
    ApplyEditableState();
}

// Sets the combo up in a fixed order: the list's select options before its opening, the opening
// before the fill, and the value pointer last. If the list is not opened here, the combo stays
// unbound, and Refill and Commit do nothing.
bool CZyrComboBox::Bind(QWidget* pParent, int nId, QString* pValue, CZyrRecordset* pFormSet)
{
    m_bNoOwnList = true;
    if (m_pListSet) {
        // Repeated texts are listed once, except in a keyed list, whose rows are not merged.
        if (!m_bKeyed)
            m_pListSet->SetSelectPrefix(QStringLiteral("DISTINCT"));
        m_pListSet->SetSelectListOnly(true);
        m_bNoOwnList = false;
    }
    m_bBound = false;
    m_pParent = pParent;
    m_nCtrlId = nId;
    m_pFormSet = pFormSet;
    // Without a form recordset the value is a free string: exchanges then leave out NULL handling
    // and number formatting.
    m_bFree = !pFormSet;
    if (ZyrGetControlId(this) != nId)
        ZyrSetControlId(this, nId);
    if (m_bNoOwnList) {
        m_bBound = true;
    } else if (!m_pListSet->IsOpen() && PrepareListSet(m_pListSet.get())) {
        m_pListSet->SetMultiFetch(kListRowsetSize, GetListColumnText());
        m_pListSet->SetFilter(GetListFilter());
        m_pListSet->SetOrderBy(GetQueryText());
        m_bBound = m_pListSet->Open();
    }
    if (m_bBound) {
        if (const int length = GetMaxLength(); length > 0 && lineEdit())
            lineEdit()->setMaxLength(length);
        // Items added before binding are dropped here, so fixed texts have to be added after it.
        clear();
        FillFromRecordset();
        // Selecting an item in code does not emit activated, so the remembered value appears
        // without starting an edit or a commit.
        if (m_bRememberValue) {
            const QString remembered = GetProfileString(QStringLiteral("Promenne"), m_strColumnName);
            if (!remembered.isEmpty())
                SelectString(remembered);
        }
        // Whether the widget is enabled at binding becomes the combo's own editable flag. It has
        // to be read before ApplyEditableState disables the widget for a form that is not being
        // edited.
        m_bEditable = isEnabled();
        m_pValue = pValue;
    }
    return m_bBound;
}

bool CZyrComboBox::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pFormSet, m_strDeclaredColumn);
    // Text and numeric columns both keep their member as a QString, which the cast below depends
    // on; columns of other types are refused.
    if (!bound || (bound.pColumn->type != EZyrColumnType::Varchar && bound.pColumn->type != EZyrColumnType::Numeric))
        return false;
    if (bound.pColumn->type == EZyrColumnType::Varchar)
        setMinimumContentsLength(ZyrFieldChars(bound.pColumn->length));
    return Bind(pForm, ZyrGetControlId(this), static_cast<QString*>(bound.Member()), bound.pSet);
}

void CZyrComboBox::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    // The combo's own recordset, or none given, means the bound member. For any other recordset
    // the same column's member there is exchanged under this control's id, and m_pValue is not
    // used.
    if (pSet == m_pFormSet || !pSet) {
        ExchangeBound(pDX);
        return;
    }
    // The column as the form declares it (a lookup under the form's alias), else as the list qualifies it, else bare:
    // the qualifier names the list's table, which a form may join under another alias.
    CZyrBoundColumn column = ZyrFindBoundColumn(pSet, m_strDeclaredColumn);
    if (!column)
        column = ZyrFindBoundColumn(pSet, GetSourceQualifier() + u'.' + m_strColumnName);
    if (!column)
        column = ZyrFindBoundColumn(pSet, m_strColumnName);
    if (column && (column.pColumn->type == EZyrColumnType::Varchar || column.pColumn->type == EZyrColumnType::Numeric))
        DoFieldExchange(pDX, m_nCtrlId, *static_cast<QString*>(column.Member()), column.pSet);
}

CZyrBoundEdit* CZyrComboBox::FindLinkedEdit(const QString& columnName) const
{
    for (CZyrBoundEdit* edit : m_linked.edits) {
        if (edit->GetColumnName() == columnName)
            return edit;
    }
    return nullptr;
}

CZyrComboBox* CZyrComboBox::FindLinkedCombo(const QString& columnName) const
{
    for (CZyrComboBox* combo : m_linked.combos) {
        if (combo->GetColumnName() == columnName)
            return combo;
    }
    return nullptr;
}

// ---- Linked and dependent controls.

bool CZyrComboBox::FillLinked(bool bSave)
{
    // A skipped refresh counts as success, so a caller that chains on the result does not take it
    // for a refusal.
    if (m_pParent && CZyrExchangeLockout::Current() == m_pParent)
        return true;
    return m_linked.Update(bSave);
}

void CZyrComboBox::ClearDependents()
{
    m_dependents.Clear();
}

bool CZyrComboBox::ShowDependents(bool bSave)
{
    return m_dependents.Update(bSave);
}

// ---- Typing, choosing and committing.

CZyrRecordView* CZyrComboBox::GetRecordView() const
{
    return dynamic_cast<CZyrRecordView*>(m_pParent);
}

void CZyrComboBox::SendToParent(int nId)
{
    if (m_pParent)
        ZyrSendCommand(m_pParent, nId);
}

// The value may change: the combo is not fixed after save, or its record is new.
bool CZyrComboBox::CanChangeValue() const
{
    // A combo fixed after save can still be changed while its record is being added.
    return !IsFixedAfterSave() || (m_pFormSet && m_pFormSet->IsAdding());
}

void CZyrComboBox::OnEditTextChanged()
{
    // Typing into a combo that may not be edited is undone by showing the member's value again.
    if (!m_bEditable) {
        UpdateValue(false);
        return;
    }
    // The form is asked to begin editing before the modified mark is set, because a value shown in
    // the course of that would clear the mark.
    if (GetRecordView())
        SendToParent(kCmdBeginEdit);
    if (!m_pFormSet) {
        m_bModified = true;
        return;
    }
    if (CanChangeValue()) {
        m_bModified = true;
        // What the dependents hold belongs to the previous text, so they are emptied at the first
        // keystroke and shown empty, without waiting for the commit.
        ClearDependents();
        ShowDependents(false);
        return;
    }
    ZyrWarn(ZyrUiFormatString(kStrFixedAfterSave, u'"' + ZyrFieldName(this) + u'"'));
    UpdateValue(false);
}

void CZyrComboBox::OnSelectionChanged()
{
    m_bSelecting = true;
    OnSelected();
    m_bSelecting = false;
}

void CZyrComboBox::OnSelected()
{
    if (GetRecordView())
        SendToParent(kCmdBeginEdit);
    // In append mode a chosen item is added to the value already there: "AB" with separator ";"
    // and item "CD" becomes "AB;CD", cut to "AB;C" where the column takes 4 characters. An empty
    // value, or one equal to the item, is not joined.
    if (!m_strAppendSeparator.isEmpty() && m_pValue) {
        const QString item = itemText(currentIndex());
        const QString before = *m_pValue;
        if (!before.isEmpty() && before != item) {
            QString joined = before + m_strAppendSeparator + item;
            if (const int length = GetMaxLength(); length > 0 && length < joined.size())
                joined.truncate(length);
            *m_pValue = joined;
            if (m_bAddMissing && findText(joined, Qt::MatchExactly) < 0)
                addItem(joined);
            m_bSelecting = false;
            // Puts the joined text in place of the bare item in the widget. This show clears the
            // modified mark, so the branches below set it again before Commit, which would
            // otherwise store nothing.
            UpdateValue(false);
        }
    }
    if (!m_pFormSet) {
        m_bModified = true;
        Commit();
        return;
    }
    if (CanChangeValue()) {
        m_bModified = true;
        ClearDependents();
        ShowDependents(false);
        Commit();
        return;
    }
    ZyrWarn(ZyrUiFormatString(kStrFixedAfterSave, u'"' + ZyrFieldName(this) + u'"'));
    UpdateValue(false);
}

void CZyrComboBox::Commit()
{
    // A message box or a focus change during the steps below can make the combo lose the focus and
    // ask for another commit; the flag turns that inner call away.
    if (!m_bBound || m_bCommitting)
        return;
    m_bCommitting = true;
    // An unmodified combo sends the parent neither answer.
    if (m_bModified) {
        CZyrRecordView* view = GetRecordView();
        // The order matters, as each step runs only if the one before succeeded: the text is
        // formatted, then stored, and the linked controls are read after that, when the member
        // holds the new value.
        bool accepted = Validate() && UpdateValue(true) && FillLinked(false);
        if (accepted && view) {
            if (view->NeedsCodeListCheck(m_nCtrlId))
                CheckUniqueMatch();
            view->AfterControlCommitted(m_pFormSet, m_pValue);
        }
        // OnChanged and the form have the last word. The member already holds the new text at this
        // point; a refusal here does not restore the old one.
        accepted = accepted && OnChanged() && (!view || view->OnControlCommitted(m_nCtrlId));
        if (accepted) {
            SendToParent(kCmdAccepted);
            m_bModified = false;
        } else {
            SendToParent(kCmdRefused);
            // The modified mark stays set after a refusal, so leaving the combo again repeats the
            // whole commit.
            setFocus(Qt::OtherFocusReason);
        }
    }
    m_bCommitting = false;
}

bool CZyrComboBox::OnCommand(int nId, qintptr)
{
    switch (nId) {
    case kCmdRefill:
        Refill();
        return true;
    // Adds a text that the list does not hold yet, compared exactly, so that it can be chosen for
    // later records.
    case kCmdAfterUpdate: {
        const QString text = currentText();
        if (!text.isEmpty() && m_bAddMissing && findText(text, Qt::MatchExactly) < 0)
            addItem(text);
        return true;
    }
    case kCmdLookup: {
        CZyrRecordView* view = GetRecordView();
        if (!view || GetLookupTemplateId() == 0)
            return false;
        // The picked row goes to the lookup control if one is named, otherwise to this combo. The
        // current text narrows the rows offered.
        const int target = GetLookupControlId() != 0 ? GetLookupControlId() : m_nCtrlId;
        view->OpenLookup(GetLookupTemplateId(), target, m_pFormSet, GetQueryCondition(), GetColumnName());
        return true;
    }
    case kCmdCommit:
        Commit();
        return true;
    default:
        return false;
    }
}

bool CZyrComboBox::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdRefill:
    case kCmdAfterUpdate:
    case kCmdCommit:
        cmdUI.Enable(true);
        return true;
    case kCmdLookup:
        // The same test as in OnCommand, so the command is enabled only where it would be carried
        // out.
        cmdUI.Enable(GetRecordView() && GetLookupTemplateId() != 0);
        return true;
    default:
        return false;
    }
}

bool CZyrComboBox::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QComboBox::event(event);
}

void CZyrComboBox::focusOutEvent(QFocusEvent* event)
{
    // Qt finishes its own focus handling first, since a refused commit sets the focus back to this
    // combo.
    QComboBox::focusOutEvent(event);
    // Leaving for another top-level window does not commit.
    if (ZyrIsInSameFrame(this, QApplication::focusWidget()))
        Commit();
}
