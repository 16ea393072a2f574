/*
 * Shows one rich-text document of the context unit below three read-only names. The constructor
 * receives the template, the text control, the title and a pointer to the document lookup, so the
 * same code serves both documents. PrepareRecord joins what is shown and narrows the record to the
 * context unit, which must be set before the form opens.
 */
#include "registers/organisations/view/structure/OsDocForm.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"

namespace {

// The text control's id varies between the forms and is used twice, as the control and as the
// initial focus. Its column, Doc.DataDoc, is the same for both.
CZyrFormDecl Declaration(int templateId, int textId, const char* title)
{
    return {.templateId = templateId,
            .focusId = textId,
            .controls =
                {
                    {.id = kNazOrg,
                     .field = QelReadOnlyMember<QE::NazOrg>,
                     .column = "Org.NazOrg",
                     .label = "Organizace:",
                     .resize = EZyrResize::Right},
                    {.id = kNazOrgStruktVys,
                     .field = QelReadOnlyMember<QE::NazOrgStrukt>,
                     .column = "OrgStruktVys.NazOrgStrukt",
                     .label = "Nadřízený:",
                     .resize = EZyrResize::Right},
                    {.id = kNazOrgStrukt,
                     .field = QelReadOnlyMember<QE::NazOrgStrukt>,
                     .column = "NazOrgStrukt",
                     .label = "Název:",
                     .resize = EZyrResize::Right},
                    {.id = textId,
                     .field = ZyrFieldOf<CZyrRichEditCtrl>,
                     .column = "Doc.DataDoc",
                     .group = kPopis,
                     .fill = EZyrFill::Group},
                },
            .groups = {{.id = kPopis, .caption = QString::fromUtf8(title)}}};
}

} // namespace

COsDocForm::COsDocForm(int templateId, int textId, const char* title, DocumentLookup document)
    : CEntityForm(Declaration(templateId, textId, title)), m_nTextId(textId), m_document(document)
{
    SetHasFormatBar();
}

bool COsDocForm::PrepareRecord(CRsOrgStrukt& unit)
{
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    unit.m_pOrgStruktVys->SetUsed();
    // The organisation and the parent are shown; the unit's form changes them.
    unit.m_pOrg->SetReadOnly(true);
    unit.m_pOrgStruktVys->SetReadOnly(true);
    // The member pointer picks the lookup that this form was built for; the other document stays
    // unmarked and is dropped by the next call.
    if (CRsDoc* text = unit.*m_document)
        text->SetUsed();
    // The two documents share their alias: only the form's own stays attached.
    unit.RemoveUnusedLookups();
    // The unit comes from the context, where COrgStruktForm::OpenDocumentOfUnit puts it. Without
    // one there is no key to filter by.
    if (m_context.CurOrgStrukt <= 0)
        return false;
    unit.SetKeyFilter(m_context.CurOrgStrukt);
    return true;
}
