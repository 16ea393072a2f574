/*
 * Declares the search page for hazardous substances as data that CWizQPage works from, and
 * registers it in the search sheet under kQryDzNeblatky.
 */
#include "registers/sites/view/search/WizQDzNeblatky.h"

#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/sites/view/SitesTemplateIds.h"

namespace {

using F = EWizQForm;

// Every criterion refers by id to a control declared above it, the node's coming from
// NodeControl(). The node column carries its own " = ", while the others give just the column name
// and leave the comparison to their form.
const SWizQPageDecl kNeblatky{
    .dialogId = 8460,
    .subtitleId = 3159,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazNebLatky, .field = ZyrEditField, .label = "Název nebezpečné látky:"},
                 {.id = kKodUN, .field = ZyrEditField, .label = "UN - kód:"},
                 {.id = kIdeTridy, .field = ZyrEditField, .label = "Třída:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "NebLatky.nUzlu = "},
                 {.control = kNazNebLatky, .form = F::Contains, .column = "NebLatky.NazNebLatky"},
                 {.control = kKodUN, .form = F::PrefixTyped, .column = "NebLatky.KodUN"},
                 {.control = kIdeTridy, .form = F::PrefixTyped, .column = "NebLatky.IdeTridy"}},
    .listTemplate = kTplNebLatkyList,
};

} // namespace

CWizQDzNeblatky::CWizQDzNeblatky() : CWizQPage(kNeblatky) {}

void QelRegisterSitesSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzNeblatky, WizQPageOf<CWizQDzNeblatky>);
}
