/*
 * Builds the rich-text forms over a chapter's texts from one shared class. Each concrete form
 * passes its template, the lookup of its stored document, the matching text column and a caption;
 * Declaration turns these into the layout, and PrepareRecord attaches that one lookup. The lookup
 * and the column must name the same alias, otherwise the text control is bound to a document that
 * was not attached.
 */
#include "plan/documents/view/PopKpObjForm.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"

#include <QWidget>

namespace {

using F = CKpObjTextForm;

// A free function, because its result is needed before the base class is constructed. The column
// name is plain Latin text, while the caption carries Czech letters and is therefore read as
// UTF-8.
CZyrFormDecl Declaration(int nTemplateId, int nTextId, const char* textColumn, const char* caption)
{
    CZyrFormDecl decl{
        .templateId = nTemplateId,
        .focusId = nTextId,
        .controls =
            {{.id = kCtrlKpTree, .field = F::KpTreePlace, .group = kCtrlChapterGroup, .resize = EZyrResize::Right},
             {.id = nTextId,
              .field = ZyrFieldOf<CZyrRichEditCtrl>,
              .column = QString::fromLatin1(textColumn),
              .group = kPopis,
              .fill = EZyrFill::Group}},
        .groups = {{.id = kCtrlChapterGroup, .caption = QStringLiteral("Kapitola"), .resize = EZyrResize::Right},
                   {.id = kPopis, .caption = QString::fromUtf8(caption)}},
    };
    // Only the description chapter opens its comment from here; the data chapters have buttons of their own.
    if (nTemplateId == kTplPopKpObjForm)
        decl.controls.push_back({.id = kCmdComment,
                                 .field = ZyrCommandButtonField,
                                 .label = QStringLiteral("Komentář"),
                                 .group = kPopis,
                                 .resize = EZyrResize::BottomMove});
    return decl;
}

} // namespace

CKpObjTextForm::CKpObjTextForm(int nTemplateId, int nTextId, DocumentLookup document, const char* textColumn,
                               const char* caption, bool notifyOwner)
    : CBaseKpForm(Declaration(nTemplateId, nTextId, textColumn, caption)), m_document(document)
{
    // The controls already exist here, since the base constructor received the declaration. Forms
    // without the comment button get null from GetControl and skip the resizing.
    SetHasFormatBar();
    SetNotifyOwnerForm(notifyOwner);
    // The button under the text keeps its size while the text's box grows and lays it out anew.
    if (QWidget* comment = GetControl(kCmdComment))
        comment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// With 12 as the current chapter the filter becomes "KpObj.nKpObj = 12". Without a current chapter
// the recordset keeps the condition it came with.
bool CKpObjTextForm::PrepareRecord(CRsKpObj& chapter)
{
    if (chapter.IsOpen())
        return true;
    chapter.Initialize();
    // The three texts share the table: only the form's own stays attached.
    if (CRsDoc* text = chapter.*m_document)
        text->SetUsed();
    // Must follow SetUsed, or the form's own text would be dropped with the others.
    chapter.RemoveUnusedLookups();
    // The chapter the form was opened for, whatever the opener's condition.
    if (GetCurKpObj() > 0)
        chapter.SetFilter(QStringLiteral("KpObj.nKpObj = ") + QString::number(GetCurKpObj()));
    return true;
}

CPopKpObjForm::CPopKpObjForm()
    : CKpObjTextForm(kTplPopKpObjForm, kServerLabel, &CRsKpObj::m_pDocPopKpOb, "Doc.DataDoc", "Text kapitoly", false)
{
}

// Edits the same stored text as CPopKpObjForm, under another caption, without the comment button
// and with the owner form notified.
CPopKpObjPredForm::CPopKpObjPredForm()
    : CKpObjTextForm(kTplPopKpObjPredForm, kServerLabel, &CRsKpObj::m_pDocPopKpOb, "Doc.DataDoc",
                     "Popis kapitoly před datovou částí", true)
{
}

CPopKpObjZaForm::CPopKpObjZaForm()
    : CKpObjTextForm(kTplPopKpObjZaForm, kCtrlTextAfter, &CRsKpObj::m_pDocPopKpObZa, "DocZa.DataDoc",
                     "Popis kapitoly za datovou částí", true)
{
}

CKpObjKomentarForm::CKpObjKomentarForm()
    : CKpObjTextForm(kTplKpObjKomentarForm, kServerLabel, &CRsKpObj::m_pDocKomentar, "Komentar.DataDoc",
                     "Komentář ke kapitole", true)
{
}
