/*
 * Edits one economic activity and leads from it to the organisations that carry it. The button's
 * command puts the activity's key into the shared parameter and then opens the address book, which
 * reads it from there.
 */
#include "registers/organisations/view/activities/CinnostiForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/activities/CinnostiList.h"

CCinnostiForm::CCinnostiForm()
    : CEntityForm({.templateId = kTplCinnostiForm,
                   .focusId = kNazCinnosti,
                   .controls = {
                       {.id = kNazCinnosti,
                        .field = ZyrEditField,
                        .column = "NazCinnosti",
                        .label = "Název činnosti:",
                        .required = CCinnostiList::kCapNazCinnosti,
                        .resize = EZyrResize::Right},
                       {.id = kMnoOsobBydl, .field = ZyrEditField, .column = "Kategorie", .label = "Kategorie:"},
                       {.id = kOddil, .field = ZyrEditField, .column = "Oddil", .label = "Oddíl:"},
                       {.id = kSeznamOrganizaci,
                        .field = ZyrCommandButtonField,
                        .label = "Seznam organizací",
                        .resize = EZyrResize::RightMove},
                   }})
{
}

bool CCinnostiForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamOrganizaci)
        return CEntityForm::OnCommand(nId, argument);
    // The address book takes the activity when it is constructed.
    const long activity = GetRecordset() && GetState() != kNew ? Record().m_nCinnosti : 0;
    // A new record counts as 0 and opens nothing. The pseudo-NULL is tested on its own, so the
    // check does not depend on its sign. The command is still reported as handled.
    if (activity <= 0 || activity == kPseudoNullLong)
        return true;
    // Has to precede OpenDocument, since the list is constructed inside that call.
    QelGetParam()->SetCurCinnosti(activity);
    OpenDocument(kTplOrgExtList, nullptr);
    return true;
}
