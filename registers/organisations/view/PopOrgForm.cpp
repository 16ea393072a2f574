/*
 * Shows and edits the description text of one organisation, with the organisation's name above it.
 * PrepareRecordset joins the document that holds the text and, when the context names an
 * organisation, limits the set to it; OnInitialUpdate fits the text into its group.
 */
#include "registers/organisations/view/PopOrgForm.h"

#include "app/core/RsDoc.h"
#include "app/entity/QelFormRows.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

CPopOrgForm::CPopOrgForm() : CEntityForm(kTplPopOrgForm, kText)
{
    SetHasFormatBar();
    SetLayout(
        {
            {.id = kNazOrg,
             .field = QelReadOnlyMember<QE::NazOrg>,
             .column = "NazOrg",
             .label = "Organizace:",
             .resize = EZyrResize::Right},
            {.id = kText, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .group = kPopis},
        },
        {{.id = kPopis, .caption = "Popis"}});
}

bool CPopOrgForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& organisation = static_cast<CRsOrg&>(*pSet);
    organisation.Initialize();
    organisation.m_pDocPopOrg->SetUsed();
    const long key = m_context.CurOrg;
    // With no current organisation the preparation still succeeds, but neither a preset name nor a
    // key filter is set.
    if (key <= 0)
        return true;
    // The name is read by key on the set's own database; when no name comes back, the form is
    // refused before any filter is set.
    const std::optional<QString> name = CRsOrg::ReadName(pSet->GetDatabase(), key);
    if (!name)
        return false;
    organisation.SetPresetName(*name);
    organisation.SetKeyFilter(key);
    return true;
}

void CPopOrgForm::OnInitialUpdate()
{
    QelFillGroupWithText(*this, kPopis, kText);
    CEntityForm::OnInitialUpdate();
}
