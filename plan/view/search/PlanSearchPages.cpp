/*
 * Ties each search command to a factory that builds its page, by handing the pair to
 * CWizQOpen::RegisterPage. Commands whose page needs no setup use WizQPageOf; the two event
 * commands with a fixed kind use EventPageOf, which presets the kind before it gives the page
 * away. A new plan search page needs its own line in QelRegisterPlanSearchPages.
 */
#include "plan/view/search/PlanSearchPages.h"

#include "plan/view/search/WizQKpBudovy.h"
#include "plan/view/search/WizQKpObj.h"
#include "plan/view/search/WizQKpOhrozeni.h"
#include "plan/view/search/WizQKpOpa.h"
#include "plan/view/search/WizQKpPotreby.h"
#include "plan/view/search/WizQOpaPostupy.h"
#include "plan/view/search/WizQOpaZdroje.h"
#include "product/core/ids/QelCommandIds.h"
#include "query/view/pages/WizQOpen.h"

namespace {

// The event-solution page with the event kind of its code.
template <long Kind> std::unique_ptr<CWizQPage> EventPageOf()
{
    // Kept as the concrete class until the kind is set, because the return converts the pointer to
    // the CWizQPage base.
    auto page = std::make_unique<CWizQMuRes>();
    page->PresetEventKind(Kind);
    return page;
}

} // namespace

void QelRegisterPlanSearchPages()
{
    CWizQOpen::RegisterPage(kQryKpBudovy, WizQPageOf<CWizQKpBudovy>);
    CWizQOpen::RegisterPage(kQryKpUlozeniNL, WizQPageOf<CWizQKpUlozeniNL>);
    CWizQOpen::RegisterPage(kQryKpObj, WizQPageOf<CWizQKpObj>);
    CWizQOpen::RegisterPage(kQryKpOhrozeni, WizQPageOf<CWizQKpOhrozeni>);
    CWizQOpen::RegisterPage(kQryKpOpa, WizQPageOf<CWizQKpOpa>);
    CWizQOpen::RegisterPage(kQryMuRes, WizQPageOf<CWizQMuRes>);
    // This command and the next share CWizQMuRes with kQryMuRes and differ just in the preset, 0
    // here and 1 below.
    CWizQOpen::RegisterPage(kQryMuResSimul, EventPageOf<0>);
    CWizQOpen::RegisterPage(kQryMuResSkut, EventPageOf<1>);
    CWizQOpen::RegisterPage(kQryKpPotreby, WizQPageOf<CWizQKpPotreby>);
    CWizQOpen::RegisterPage(kQryKpZasoby, WizQPageOf<CWizQKpZasoby>);
    CWizQOpen::RegisterPage(kQryKpSluzbyStav, WizQPageOf<CWizQKpSluzbyStav>);
    CWizQOpen::RegisterPage(kQryKpOpaSlozky, WizQPageOf<CWizQKpOpaSlozky>);
    CWizQOpen::RegisterPage(kQryMuResSlozky, WizQPageOf<CWizQMuResSlozky>);
    CWizQOpen::RegisterPage(kQryKpOpaUkoly, WizQPageOf<CWizQKpOpaUkoly>);
    CWizQOpen::RegisterPage(kQryMuResUkoly, WizQPageOf<CWizQMuResUkoly>);
    CWizQOpen::RegisterPage(kQryKpOpaSily, WizQPageOf<CWizQKpOpaSily>);
    CWizQOpen::RegisterPage(kQryMuResSily, WizQPageOf<CWizQMuResSily>);
    CWizQOpen::RegisterPage(kQryKpOpaProstr, WizQPageOf<CWizQKpOpaProstr>);
    CWizQOpen::RegisterPage(kQryMuResProstr, WizQPageOf<CWizQMuResProstr>);
}
