/*
 * Ties three query template ids to the wizard pages that serve them; a page has to be registered
 * here before the sheet can find it.
 */
#include "registers/resources/view/search/ResourcesSearchPages.h"

#include "product/core/ids/QelCommandIds.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/resources/view/search/WizQDzProstr.h"
#include "registers/resources/view/search/WizQSkupiny.h"

void QelRegisterResourcesSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzProstr, WizQPageOf<CWizQDzProstr>);
    CWizQOpen::RegisterPage(kQryDzSluzby, WizQPageOf<CWizQDzSluzby>);
    CWizQOpen::RegisterPage(kQrySkupiny, WizQPageOf<CWizQSkupiny>);
}
