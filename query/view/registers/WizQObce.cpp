/*
 * Describes the municipality search as a constant table and wires its chain of combos when the
 * dialog starts. The table links each combo to the one directly above it; OnInitDialog adds the
 * links that skip a level, the pointers through which the lower combos reach the upper ones, and
 * the clearing of lower choices.
 */
#include "query/view/registers/WizQObce.h"

#include "framework/ui/ZyrControls.h"
#include "product/entity/QelField.h"
#include "registers/codes/RsCzNuts.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/view/CodeListsTemplateIds.h"
#include "registers/codes/view/municipalities/CodeListQueryCb.h"

namespace {

using F = EWizQForm;
using O = CWizQObce;

// The three chain criteria compare the name shown in the combo, not a key. Region and district
// read the same column, NazCzNuts, through the separate aliases Nuts3 and Nuts4.
const SWizQPageDecl kObce{
    .dialogId = 8504,
    .subtitleId = 3203,
    .controls = {CWizQPage::NodeControl(),
                 {.id = O::kIdeObce, .field = ZyrEditField, .label = "Kód obce:"},
                 {.id = O::kNazObce, .field = ZyrEditField, .label = "Název obce:"},
                 {.id = O::kKraj,
                  .field = QelField<QS::NazKrajeQuery>,
                  .column = "NazCzNuts",
                  .label = "Kraj:",
                  .follows = CWizQPage::kNodeControl,
                  .link = EZyrControlLink::Linked},
                 {.id = O::kOkres,
                  .field = QelField<QS::NazOkresuQuery>,
                  .column = "NazCzNuts",
                  .label = "Okres:",
                  .follows = O::kKraj,
                  .link = EZyrControlLink::Linked},
                 {.id = O::kOrp,
                  .field = QelField<QS::NazOrpQuery>,
                  .column = "NazOrp",
                  .label = "Obec s r.p.:",
                  .follows = O::kOkres,
                  .link = EZyrControlLink::Linked}},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsCzNuts3>, .controls = {O::kKraj}, .nodeOwned = false},
                {.create = QelListOf<CRsCzNuts4>, .controls = {O::kOkres}, .nodeOwned = false},
                {.create = QelListOf<CRsOrp>, .controls = {O::kOrp}, .nodeOwned = false}},
    .criteria = {{.control = CWizQPage::kNodeControl, .form = F::Node, .column = "Obce.nUzlu = "},
                 {.control = O::kIdeObce, .form = F::PrefixUpper, .column = "Obce.IdeObce"},
                 {.control = O::kNazObce, .form = F::Contains, .column = "Obce.NazObce"},
                 {.control = O::kKraj, .form = F::Exact, .column = "Nuts3.NazCzNuts"},
                 {.control = O::kOkres, .form = F::Exact, .column = "Nuts4.NazCzNuts"},
                 {.control = O::kOrp, .form = F::Exact, .column = "Orp.NazOrp"}},
    .listTemplate = kTplObceList,
};

// Empties a lower choice of the chain.
void ClearChoice(CZyrComboBox* combo)
{
    combo->ClearValue();
    // Without an empty item findText gives -1, which leaves the combo with nothing selected.
    combo->setCurrentIndex(combo->findText(QString(), Qt::MatchExactly));
}

} // namespace

CWizQObce::CWizQObce() : CWizQPage(kObce) {}

bool CWizQObce::OnInitDialog()
{
    auto* region = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kKraj));
    auto* district = dynamic_cast<CNazOkresuQueryCb*>(ZyrFindControl(this, kOkres));
    auto* orp = dynamic_cast<CNazOrpQueryCb*>(ZyrFindControl(this, kOrp));
    // The extra wiring is done only when all three combos exist with the expected classes;
    // otherwise the links of the table stand alone.
    if (region && district && orp) {
        district->m_pRegionCombo = region;
        // This combo gets the region as well as the district, so the region stays within reach
        // while no district is chosen.
        orp->m_pRegionCombo = region;
        orp->m_pDistrictCombo = district;
        // Another region empties the district and the municipality with extended powers, another
        // district the latter; both lists follow the choices above them.
        ZyrLinkControls(region, orp, EZyrControlLink::Linked);
        // Qt emits activated for a user's choice, not for setCurrentIndex, so values set by code
        // do not empty the chain. For the same reason clearing the district does not run its own
        // handler, and the last combo is cleared here too. A district left over from another
        // region would otherwise stay in the condition and contradict the new region.
        QObject::connect(region, &QComboBox::activated, this, [district, orp] {
            ClearChoice(district);
            ClearChoice(orp);
        });
        QObject::connect(district, &QComboBox::activated, this, [orp] { ClearChoice(orp); });
        auto* node = ZyrFindControl(this, kNodeControl);
        // A declaration names a single source in follows, and these two already use it for the
        // combo above, so the node is linked here.
        ZyrLinkControls(node, district, EZyrControlLink::Linked);
        ZyrLinkControls(node, orp, EZyrControlLink::Linked);
        for (QWidget* combo : {static_cast<QWidget*>(district), static_cast<QWidget*>(orp)})
            if (auto* scoped = dynamic_cast<CQelScopeLink*>(combo))
                scoped->m_pScopeCombo = dynamic_cast<CZyrComboBox*>(node);
    }
    // The base runs last, so it starts with the links and scope pointers already in place.
    return CWizQPage::OnInitDialog();
}
