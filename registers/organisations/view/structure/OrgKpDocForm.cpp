/*
 * Edits a single rich text of a unit; the constructor's arguments choose the template, the text
 * control and the document. PrepareRecord attaches just that document, and SaveRecord tells the
 * main window about a successful save.
 */
#include "registers/organisations/view/structure/OrgKpDocForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/QelShellApp.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"

namespace {

// A free function, because the base class needs the declaration before the form's own members
// exist.
CZyrFormDecl Declaration(int templateId, int textId)
{
    return {.templateId = templateId,
            .focusId = textId,
            .controls = {{.id = textId,
                          .field = ZyrFieldOf<CZyrRichEditCtrl>,
                          .column = "Doc.DataDoc",
                          .group = kPopis,
                          .fill = EZyrFill::Group}},
            .groups = {{.id = kPopis, .caption = "Popis"}}};
}

} // namespace

COrgKpDocForm::COrgKpDocForm(int templateId, int textId, DocumentLookup document)
    : CEntityForm(Declaration(templateId, textId)), m_nTextId(textId), m_document(document)
{
    SetHasFormatBar();
}

bool COrgKpDocForm::PrepareRecord(CRsOrgStrukt& unit)
{
    unit.Initialize();
    // The pointer to member selects the document, so one body serves every text of the unit.
    if (CRsDoc* text = unit.*m_document)
        text->SetUsed();
    // The two documents share their alias: only the form's own stays attached.
    unit.RemoveUnusedLookups();
    return true;
}

bool COrgKpDocForm::SaveRecord()
{
    if (!CEntityForm::SaveRecord())
        return false;
    const CQelShellApp* app = QelGetShellApp();
    // The message needs a main window and a chapter key above zero. If either is missing it is
    // skipped, and the save still counts as successful.
    if (QWidget* main = app ? app->GetMainWindow() : nullptr; main && m_context.CurKpObj > 0)
        ZyrSendCommand(main, kCmdRefreshChapterLabel, m_context.CurKpObj);
    return true;
}
