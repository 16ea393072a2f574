#include "plan/documents/view/PopKpObjForm.h"

#include "app/core/RsDoc.h"
#include "app/entity/CodeListForm.h"
#include "app/entity/QelFormRows.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"

CKpObjTextForm::CKpObjTextForm(int nTemplateId, int nTextId, DocumentLookup document, const char* textColumn,
                               const char* caption, bool notifyOwner)
    : CBaseKpForm(nTemplateId, nTextId), m_nTextId(nTextId), m_document(document)
{
    SetHasFormatBar();
    SetNotifyOwnerForm(notifyOwner);
    std::vector<CZyrControlDecl> controls{
        {.id = kCtrlKpTree, .field = KpTreePlace, .group = kCtrlChapterGroup, .resize = EZyrResize::Right},
        {.id = nTextId,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = QString::fromLatin1(textColumn),
         .group = kCtrlTextGroup},
    };
    // Only the description chapter opens its comment from here; the data chapters have buttons of their own.
    if (nTemplateId == kTplPopKpObjForm)
        controls.push_back({.id = kCmdComment,
                            .field = ZyrCommandButtonField,
                            .label = QStringLiteral("Komentář"),
                            .group = kCtrlTextGroup});
    SetLayout(controls, {{.id = kCtrlChapterGroup, .caption = QStringLiteral("Kapitola"), .resize = EZyrResize::Right},
                         {.id = kCtrlTextGroup, .caption = QString::fromUtf8(caption)}});
}

bool CKpObjTextForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CBaseKpForm::PrepareRecordset(pSet) || !dynamic_cast<CRsKpObj*>(pSet))
        return false;
    if (pSet->IsOpen())
        return true;
    auto& chapter = static_cast<CRsKpObj&>(*pSet);
    chapter.Initialize();
    // The three texts share the table: only the form's own stays attached.
    if (CRsDoc* text = chapter.*m_document)
        text->SetUsed();
    chapter.RemoveUnusedLookups();
    // The chapter the form was opened for, whatever the opener's condition.
    if (GetCurKpObj() > 0)
        chapter.SetFilter(QStringLiteral("KpObj.nKpObj = ") + QString::number(GetCurKpObj()));
    return true;
}

void CKpObjTextForm::OnInitialUpdate()
{
    QelFillGroupWithText(*this, kCtrlTextGroup, m_nTextId);
    // The button under the text keeps its size while the text grows; its rule follows the text box's, which lays it
    // out anew.
    if (QWidget* comment = GetControl(kCmdComment)) {
        comment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        AddEnlargeControl(new CZyrECBottomMove(kCmdComment));
    }
    CBaseKpForm::OnInitialUpdate();
}

CPopKpObjForm::CPopKpObjForm()
    : CKpObjTextForm(kTplPopKpObjForm, kCtrlText, &CRsKpObj::m_pDocPopKpOb, "Doc.DataDoc", "Text kapitoly", false)
{
}

CPopKpObjPredForm::CPopKpObjPredForm()
    : CKpObjTextForm(kTplPopKpObjPredForm, CPopKpObjForm::kCtrlText, &CRsKpObj::m_pDocPopKpOb, "Doc.DataDoc",
                     "Popis kapitoly před datovou částí", true)
{
}

CPopKpObjZaForm::CPopKpObjZaForm()
    : CKpObjTextForm(kTplPopKpObjZaForm, kCtrlText, &CRsKpObj::m_pDocPopKpObZa, "DocZa.DataDoc",
                     "Popis kapitoly za datovou částí", true)
{
}

CKpObjKomentarForm::CKpObjKomentarForm()
    : CKpObjTextForm(kTplKpObjKomentarForm, CPopKpObjForm::kCtrlText, &CRsKpObj::m_pDocKomentar, "Komentar.DataDoc",
                     "Komentář ke kapitole", true)
{
}
