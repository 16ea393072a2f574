/*
 * Shows one text document of an organisational unit under the names of its organisation, its
 * parent unit and itself. The constructor is told which control holds the text and which document
 * lookup of the unit to use, so the same code serves several documents. PrepareRecordset joins
 * just that document and narrows the set to the current unit, and OnInitialUpdate fits the text
 * into its group.
 */
#include "registers/organisations/view/OsDocForm.h"

#include "app/core/RsDoc.h"
#include "app/entity/QelFormRows.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/organisations/view/OrgStruktEd.h"

COsDocForm::COsDocForm(int templateId, int textId, const char* title, DocumentLookup document)
    : CEntityForm(templateId, textId), m_nTextId(textId), m_document(document)
{
    SetHasFormatBar();
    // The parent and the unit use the same member type for their names; only the column tells them
    // apart, the parent's being qualified with the OrgStruktVys alias.
    SetLayout(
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
            {.id = textId, .field = ZyrFieldOf<CZyrRichEditCtrl>, .column = "Doc.DataDoc", .group = kPopis},
        },
        {{.id = kPopis, .caption = QString::fromUtf8(title)}});
}

bool COsDocForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& unit = static_cast<CRsOrgStrukt&>(*pSet);
    unit.Initialize();
    unit.m_pOrg->SetUsed();
    unit.m_pOrgStruktVys->SetUsed();
    // The organisation and the parent are shown; the unit's form changes them.
    unit.m_pOrg->SetReadOnly(true);
    unit.m_pOrgStruktVys->SetReadOnly(true);
    // The pointer to member picks the document given at construction. It has to be marked as used
    // before the unused lookups are removed below, or the text would lose its source.
    if (CRsDoc* text = unit.*m_document)
        text->SetUsed();
    // The two documents share their alias: only the form's own stays attached.
    unit.RemoveUnusedLookups();
    // Without a current unit the preparation fails, so the form does not open on an unfiltered set
    // of units.
    if (m_context.CurOrgStrukt <= 0)
        return false;
    unit.SetKeyFilter(m_context.CurOrgStrukt);
    return true;
}

void COsDocForm::OnInitialUpdate()
{
    QelFillGroupWithText(*this, kPopis, m_nTextId);
    CEntityForm::OnInitialUpdate();
}
