#include "registers/persons/view/addressbook/PopOsobyKvalForm.h"

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

CPopOsobyKvalForm::CPopOsobyKvalForm()
    : CEntityForm(
          {.templateId = kTplPopOsobyKvalForm,
           .focusId = kTextPopOsobyKval,
           .controls =
               {
                   {.id = kOsoba, .field = COsobyEd::ReadOnlyField, .label = "Osoba:", .resize = EZyrResize::Right},
                   {.id = kNazOrg,
                    .field = QelReadOnlyMember<QE::NazOrg>,
                    .column = "Org.NazOrg",
                    .label = "Organizace:",
                    .resize = EZyrResize::Right},
                   {.id = kTextPopOsobyKval,
                    .field = ZyrFieldOf<CZyrRichEditCtrl>,
                    .column = "DocPopOsobyKval.DataDoc",
                    .group = kPopis,
                    .fill = EZyrFill::Group},
               },
           .groups = {{.id = kPopis, .caption = "Kvalifikace"}}})
{
    SetHasFormatBar();
}

bool CPopOsobyKvalForm::PrepareRecord(CRsOsoby& person)
{
    person.Initialize();
    person.m_pDocPopOsobyKval->SetUsed();
    person.m_pOrg->SetUsed();
    const long key = m_context.CurOsoby;
    if (key <= 0)
        return true;
    CRsOsoby named(person.GetDatabase());
    named.InitializeWithoutLookups();
    named.SetMultiFetch(5, QStringLiteral("Osoby.Prijmeni"));
    named.SetKeyFilter(key);
    if (!named.Open() || named.IsEOF())
        return false;
    person.SetKeyFilter(key);
    return true;
}
