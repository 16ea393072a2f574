#include "registers/warehouses/view/search/WarehousesSearchPages.h"

#include "product/core/ids/QelCommandIds.h"
#include "query/view/pages/WizQOpen.h"
#include "registers/warehouses/view/search/WizQDzSklady.h"
#include "registers/warehouses/view/search/WizQDzZdroje.h"

namespace {

// The means-sources page with the overview that its command presets.
template <long Overview> std::unique_ptr<CWizQPage> PresetPageOf()
{
    auto page = std::make_unique<CWizQDzZdrojeProstr>();
    page->SetPresetOverview(Overview);
    return page;
}

} // namespace

void QelRegisterWarehousesSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzSklady, WizQPageOf<CWizQDzSklady>);
    CWizQOpen::RegisterPage(kQryDzPracov, WizQPageOf<CWizQDzPracov>);
    CWizQOpen::RegisterPage(kQryDzZdrojeSily, WizQPageOf<CWizQDzZdrojeSily>);
    CWizQOpen::RegisterPage(kQryDzZdrojeSluzby, WizQPageOf<CWizQDzZdrojeSluzby>);
    CWizQOpen::RegisterPage(kQryDzZdrojeProstr, WizQPageOf<CWizQDzZdrojeProstr>);
    CWizQOpen::RegisterPage(kQryDzZdrojeProstrUct, PresetPageOf<7>);
    CWizQOpen::RegisterPage(kQryDzZdrojeProstrObraty, PresetPageOf<27>);
    CWizQOpen::RegisterPage(kQryDzZdrojeProstrPohyby, PresetPageOf<28>);
}
