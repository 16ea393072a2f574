#include "query/view/codelists/WizQObce.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/municipalities/CodeListQueryCb.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "query/view/QueryControlIds.h"

namespace {

using F = EWizQForm;

const SWizQPageDecl kObce{
    .dialogId = 8504,
    .subtitleId = 3203,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kIdeObce, .field = ZyrEditField, .label = "Kód obce:"},
                 {.id = kNazObce, .field = ZyrEditField, .label = "Název obce:"},
                 {.id = kKraj,
                  .field = QelField<QS::NazKrajeQuery>,
                  .column = "NazCzNuts",
                  .label = "Kraj:",
                  .follows = kNodeControl,
                  .link = EZyrControlLink::Linked},
                 {.id = kOkres,
                  .field = QelField<QS::NazOkresuQuery>,
                  .column = "NazCzNuts",
                  .label = "Okres:",
                  .follows = kKraj,
                  .link = EZyrControlLink::Linked},
                 {.id = kOrpControl,
                  .field = QelField<QS::NazOrpQuery>,
                  .column = "NazOrp",
                  .label = "Obec s r.p.:",
                  .follows = kOkres,
                  .link = EZyrControlLink::Linked}},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsCzNuts3>, .controls = {kKraj}, .nodeOwned = false},
                {.create = QelListOf<CRsCzNuts4>, .controls = {kOkres}, .nodeOwned = false},
                {.create = QelListOf<CRsOrp>, .controls = {kOrpControl}, .nodeOwned = false}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Obce.nUzlu = "},
                 {.control = kIdeObce, .form = F::PrefixUpper, .column = "Obce.IdeObce"},
                 {.control = kNazObce, .form = F::Contains, .column = "Obce.NazObce"},
                 {.control = kKraj, .form = F::Exact, .column = "Nuts3.NazCzNuts"},
                 {.control = kOkres, .form = F::Exact, .column = "Nuts4.NazCzNuts"},
                 {.control = kOrpControl, .form = F::Exact, .column = "Orp.NazOrp"}},
    .listTemplate = kTplObceList,
};

// Empties a lower choice of the chain.
void ClearChoice(CZyrComboBox* combo)
{
    combo->ClearValue();
    combo->setCurrentIndex(combo->findText(QString(), Qt::MatchExactly));
}

} // namespace

CWizQObce::CWizQObce() : CWizQPage(kObce) {}

bool CWizQObce::OnInitDialog()
{
    auto* region = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kKraj));
    auto* district = dynamic_cast<CNazOkresuQueryCb*>(ZyrFindControl(this, kOkres));
    auto* orp = dynamic_cast<CNazOrpQueryCb*>(ZyrFindControl(this, kOrpControl));
    if (region && district && orp) {
        district->m_pRegionCombo = region;
        orp->m_pRegionCombo = region;
        orp->m_pDistrictCombo = district;
        // Another region empties the district and the municipality with extended powers, another
        // district the latter; both lists follow the choices above them.
        ZyrLinkControls(region, orp, EZyrControlLink::Linked);
        QObject::connect(region, &QComboBox::activated, this, [district, orp] {
            ClearChoice(district);
            ClearChoice(orp);
        });
        QObject::connect(district, &QComboBox::activated, this, [orp] { ClearChoice(orp); });
        auto* node = ZyrFindControl(this, kNodeControl);
        ZyrLinkControls(node, district, EZyrControlLink::Linked);
        ZyrLinkControls(node, orp, EZyrControlLink::Linked);
        for (QWidget* combo : {static_cast<QWidget*>(district), static_cast<QWidget*>(orp)})
            if (auto* scoped = dynamic_cast<CQelScopeLink*>(combo))
                scoped->m_pScopeCombo = dynamic_cast<CZyrComboBox*>(node);
    }
    return CWizQPage::OnInitDialog();
}
