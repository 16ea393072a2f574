#include "registers/organisations/view/OrgKpDocForm.h"

#include "app/core/QelCommandIds.h"
#include "app/core/QelShellApp.h"
#include "app/core/RsDoc.h"
#include "app/entity/QelFormRows.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"

COrgKpDocForm::COrgKpDocForm(int templateId, int textId, DocumentLookup document)
    : CEntityForm(templateId, textId), m_nTextId(textId), m_document(document)
{
    SetHasFormatBar();
    SetLayout({{.id = textId, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .group = kPopis}},
              {{.id = kPopis, .caption = "Popis"}});
}

bool COrgKpDocForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& unit = static_cast<CRsOrgStrukt&>(*pSet);
    unit.Initialize();
    if (CRsDoc* text = unit.*m_document)
        text->SetUsed();
    // The two documents share their alias: only the form's own stays attached.
    unit.RemoveUnusedLookups();
    return true;
}

void COrgKpDocForm::OnInitialUpdate()
{
    QelFillGroupWithText(*this, kPopis, m_nTextId);
    CEntityForm::OnInitialUpdate();
}

bool COrgKpDocForm::SaveRecord()
{
    if (!CEntityForm::SaveRecord())
        return false;
    const CQelShellApp* app = QelGetShellApp();
    if (QWidget* main = app ? app->GetMainWindow() : nullptr; main && m_context.CurKpObj > 0)
        ZyrSendCommand(main, kCmdRefreshChapterLabel, m_context.CurKpObj);
    return true;
}
