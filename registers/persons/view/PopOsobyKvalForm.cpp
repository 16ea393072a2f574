/*
 * Shows a person and his organisation above a rich-text document about his qualification.
 * PrepareRecordset joins the lookups the bound columns read, checks that the person of the context
 * can be found and then limits the form's recordset to him. OnInitialUpdate sizes the text to its
 * group before the base class's initial update runs.
 */
#include "registers/persons/view/PopOsobyKvalForm.h"

#include "app/core/RsDoc.h"
#include "app/entity/QelFormRows.h"
#include "app/entity/QelReadOnlyMember.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "framework/ui/ZyrRichEditCtrl.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgEd.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/QelEditMemberPersons.h"

CPopOsobyKvalForm::CPopOsobyKvalForm() : CEntityForm(kTplPopOsobyKvalForm, kText)
{
    SetHasFormatBar();
    SetLayout(
        {
            {.id = kOsoba, .field = COsobyEd::ReadOnlyField, .label = "Osoba:", .resize = EZyrResize::Right},
            {.id = kNazOrg,
             .field = QelReadOnlyMember<QE::NazOrg>,
             .column = "Org.NazOrg",
             .label = "Organizace:",
             .resize = EZyrResize::Right},
            {.id = kText,
             .field = ZyrFieldOf<CZyrRichEditCtrl>,
             .column = "DocPopOsobyKval.DataDoc",
             .group = kKvalifikace},
        },
        {{.id = kKvalifikace, .caption = "Kvalifikace"}});
}

bool CPopOsobyKvalForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    auto& person = static_cast<CRsOsoby&>(*pSet);
    person.Initialize();
    // The layout binds DocPopOsobyKval.DataDoc and Org.NazOrg, so both lookups have to be marked
    // as used before the recordset is opened.
    person.m_pDocPopOsobyKval->SetUsed();
    person.m_pOrg->SetUsed();
    const long key = m_context.CurOsoby;
    // Without a positive key the form is prepared with no key filter and no check of the person.
    if (key <= 0)
        return true;
    // A separate recordset without lookups tests the key first; a failed open or an empty result
    // makes the preparation fail, and the form's own recordset then gets no key filter.
    CRsOsoby named(pSet->GetDatabase());
    named.InitializeWithoutLookups();
    named.SetMultiFetch(5, QStringLiteral("Osoby.Prijmeni"));
    named.SetKeyFilter(key);
    if (!named.Open() || named.IsEOF())
        return false;
    person.SetKeyFilter(key);
    return true;
}

void CPopOsobyKvalForm::OnInitialUpdate()
{
    QelFillGroupWithText(*this, kKvalifikace, kText);
    CEntityForm::OnInitialUpdate();
}
