/*
 * Keeps a rich-text field and a long-binary column in step, with RTF as the stored form.
 * DoFieldExchange carries the value both ways through DDX_FieldRichText, which uses GetRtf to save
 * and SetRtf or clear to load. The document's change signals lead to OnTextChanged and
 * OnContentsChange, which handle what the user does. m_bLoading separates the two paths: code that
 * fills or formats the field raises it first, and both handlers then stand back.
 */
#include "framework/ui/richtext/ZyrRichEditCtrl.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/LongBinary.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/richtext/ZyrRtfReader.h"
#include "framework/ui/richtext/ZyrRtfWriter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The longest face name a character format of the rich-edit control carries.
constexpr int kMaxFaceLength = 31;

} // namespace

// Sets the format in three places: the document's default font, the existing text and blocks, and
// the cursor's format for what is typed next. The merges are themselves edits, so the undo stack
// and the modified state are cleared last.
void ZyrResetRichTextFormat(QTextEdit* edit, int points)
{
    QTextCharFormat character;
    character.setFontFamilies({QApplication::font().family().left(kMaxFaceLength)});
    character.setFontPointSize(points);
    character.setFontWeight(QFont::Normal);
    character.setFontItalic(false);
    character.setFontUnderline(false);
    character.setFontStrikeOut(false);
    character.setVerticalAlignment(QTextCharFormat::AlignNormal);
    character.clearForeground();
    QTextBlockFormat paragraph;
    paragraph.setTabPositions({});

    QTextDocument* document = edit->document();
    QFont font = document->defaultFont();
    font.setFamily(character.fontFamilies().toStringList().value(0));
    font.setPointSize(points);
    document->setDefaultFont(font);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(character);
    all.mergeBlockCharFormat(character);
    all.mergeBlockFormat(paragraph);
    edit->moveCursor(QTextCursor::Start);
    edit->setCurrentCharFormat(character);
    document->clearUndoRedoStacks();
    document->setModified(false);
}

void DDX_FieldRichText(CDataExchange* pDX, int nId, CLongBinary& value, CRecordset* pSet, CZyrRichEditCtrl* pCtrl)
{
    pDX->PrepareCtrl(nId);
    if (pDX->m_bSaveAndValidate) {
        // Emptiness is judged by the document, not by its RTF, so a field with formatting but no
        // text stores size 0 and becomes NULL. Without a recordset only the value is filled.
        value.SetData(pCtrl->document()->isEmpty() ? QByteArray() : pCtrl->GetRtf());
        if (!pSet)
            return;
        pSet->SetFieldNull(&value, value.GetLength() == 0);
        if (value.GetLength() != 0)
            pSet->SetFieldDirty(&value, true);
        return;
    }
    if (value.GetLength() == 0)
        pCtrl->clear();
    else
        pCtrl->SetRtf(value.GetData());
}

CZyrRichEditCtrl::CZyrRichEditCtrl(const QString& columnName, QWidget* parent)
    : QTextEdit(parent), CZyrBoundControl(columnName)
{
    setAcceptRichText(true);
    setAutoFormatting(QTextEdit::AutoNone);
    connect(this, &QTextEdit::textChanged, this, [this] { OnTextChanged(); });
    // Tied to the document the field has now; SetRtf and clear refill that same document, and
    // replacing it would end the length check.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { OnContentsChange(position, removed, added); });
}

bool CZyrRichEditCtrl::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pFormSet, GetColumnName());
    if (!bound || bound.pColumn->type != EZyrColumnType::LongBinary)
        return false;
    // The reset raises the change signals, which must not pass for typing. It uses m_nFontSize, so
    // a size set after binding waits for the next bind.
    m_bLoading = true;
    ZyrResetRichTextFormat(this, m_nFontSize);
    m_bLoading = false;
    return CZyrBoundControl::BindColumn(pForm, pFormSet);
}

void CZyrRichEditCtrl::SetRtf(const QByteArray& rtf)
{
    m_bLoading = true;
    if (!CZyrRtfReader::Read(rtf, *document()))
        setPlainText(Cp1250::Decode(rtf));
    // Without this, undo could bring back the content shown before the load.
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_bLoading = false;
}

QByteArray CZyrRichEditCtrl::GetRtf() const
{
    return CZyrRtfWriter::Write(*document());
}

void CZyrRichEditCtrl::ClearValue()
{
    // An unbound field skips this part and is only emptied on screen. The cast relies on
    // BindColumn, which turns down columns of other types.
    if (const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset())) {
        auto* value = static_cast<CLongBinary*>(bound.Member());
        value->Free();
        bound.pSet->SetFieldNull(value, true);
    }
    m_bLoading = true;
    clear();
    m_bLoading = false;
}

void CZyrRichEditCtrl::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    const CZyrBoundColumn bound = ColumnIn(pSet);
    if (bound && bound.pColumn->type == EZyrColumnType::LongBinary)
        DoFieldExchange(pDX, *static_cast<CLongBinary*>(bound.Member()), bound.pSet);
}

// The flag is raised for loading only and restored on leaving, even by an exception. The clear
// call for an empty value depends on it, as only SetRtf raises the flag itself.
void CZyrRichEditCtrl::DoFieldExchange(CDataExchange* pDX, CLongBinary& value, CRecordset* pSet)
{
    const QScopedValueRollback loading(m_bLoading, !pDX->m_bSaveAndValidate);
    DDX_FieldRichText(pDX, GetControlId(), value, pSet, this);
}

// For a fixed field, editing an existing record refuses the change and adding one allows it. The
// exception is a lookup row added while its master is being edited; if the master is being added
// too, the change is allowed.
bool CZyrRichEditCtrl::IsChangeRefused() const
{
    const CZyrRecordset* set = GetBoundRecordset();
    if (!m_bFixedAfterSave || !set)
        return false;
    if (set->IsEditing())
        return true;
    // An attached lookup that adds its row while its master edits an existing record.
    const CZyrRecordset* master = set->GetMaster();
    return set->IsUsed() && set->IsAdding() && master && master->IsUsed() && !set->IsLookupUpdate() &&
           master->IsEditing();
}

void CZyrRichEditCtrl::OnTextChanged()
{
    // The order matters: OnUserChange comes last so that loading never asks the form to begin
    // editing, and before IsChangeRefused, which looks at the editing state.
    if (!IsBound() || m_bLoading || !OnUserChange())
        return;
    if (IsChangeRefused()) {
        ZyrWarn(ZyrUiFormatString(kStrFixedAfterSave, u'"' + ZyrUiString(GetCaptionId()) + u'"'));
        // Still modified: leaving the field commits the restored text.
        UpdateValue(false);
    }
}

// Limits user input only; a longer stored text loads whole.
void CZyrRichEditCtrl::OnContentsChange(int position, int, int added)
{
    if (!m_bLoading)
        ZyrCutBeyondLimit(*this, *document(), position, added, kTextLimit);
}

bool CZyrRichEditCtrl::event(QEvent* event)
{
    bool handled = false;
    // The return value says whether the event was a command, handled what became of it. A command
    // event thus never reaches QTextEdit, even when handled is false.
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QTextEdit::event(event);
}

void CZyrRichEditCtrl::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // The form's format commands act on the field that has the focus.
    if (CZyrRecordView* form = GetForm())
        form->SetActiveRichEdit(this);
}

void CZyrRichEditCtrl::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // Passes on the widget that has the focus now, which is null when none in the application has
    // it.
    OnFocusLeft(QApplication::focusWidget());
}
