/*
 * Edits an organisation's description, a rich text held in a joined document row, under the
 * read-only name. The constructor declares the two fields and PrepareRecord joins the document and
 * narrows the record to the context organisation.
 */
#include "registers/organisations/view/addressbook/PopOrgForm.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

CPopOrgForm::CPopOrgForm()
    : CEntityForm({.templateId = kTplPopOrgForm,
                   .focusId = kTextPopOrg,
                   .controls =
                       {
                           {.id = kNazOrg,
                            .field = QelReadOnlyMember<QE::NazOrg>,
                            .column = "NazOrg",
                            .label = "Organizace:",
                            .resize = EZyrResize::Right},
                           {.id = kTextPopOrg,
                            .field = ZyrFieldOf<CZyrRichEditCtrl>,
                            .column = "Doc.DataDoc",
                            .group = kPopis,
                            .fill = EZyrFill::Group},
                       },
                   .groups = {{.id = kPopis, .caption = "Popis"}}})
{
    SetHasFormatBar();
}

bool CPopOrgForm::PrepareRecord(CRsOrg& organisation)
{
    organisation.Initialize();
    // The text field is bound to Doc.DataDoc, which needs this join.
    organisation.m_pDocPopOrg->SetUsed();
    // A key of 0 or below means no organisation in the context: the form still opens, with neither
    // name nor filter set.
    const long key = m_context.CurOrg;
    if (key <= 0)
        return true;
    // Read before the filter is set, so that a missing organisation ends here with false.
    const std::optional<QString> name = CRsOrg::ReadName(organisation.GetDatabase(), key);
    if (!name)
        return false;
    organisation.SetPresetName(*name);
    organisation.SetKeyFilter(key);
    return true;
}
