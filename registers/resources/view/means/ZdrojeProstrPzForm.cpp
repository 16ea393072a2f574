/*
 * Configures the general means resource form for PZ nodes purely through constructor arguments:
 * the groups with their controls, the split of the groups into two lists, and pairs of related
 * controls.
 */
#include "registers/resources/view/means/ZdrojeProstrPzForm.h"

#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

// A group added to the first list also needs a place in one of the two group lists, where each
// group now stands once. Both controls of a pair belong to the same group, as kIdeMJ and kMnoUct
// do in kDostupne.
CZdrojeProstrPzForm::CZdrojeProstrPzForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrPzForm, kTplZdrojeProstrPzFormAdd,
          {{kIdentifikace,
            {kNazAnZdroje, kIdeAnZdroje, kIdeUcelUziti, kPickUcelUziti, kNazUcelUziti, kUcetniPolozka, kPopisStavu,
             kParametryZdrojeProstr}},
           {kDodavatel, SupplierControls(true)},
           {kUmisteniOrgStrukt, StoreControls()},
           {kSmlouva, {kIdeSmlouvy, kPickSmlouvy, kSmlouvaVice}},
           {kDalsiUdaje, {kPlocha, kIdeVerKp}},
           {kKompetence, {kNazOrgZpr, kZprVice}},
           {kDostupne, {kMnoUct, kIdeMJ, kKatalogovyList}, QStringLiteral("Množství")}},
          {{kIdentifikace, kDodavatel, kUmisteniOrgStrukt, kKompetence}, {kSmlouva, kDalsiUdaje, kDostupne}},
          {{kUcetniPolozka, kIdeAnZdroje},
           {kPopisStavu, kIdeAnZdroje},
           {kParametryZdrojeProstr, kIdeAnZdroje},
           {kIdeMJ, kMnoUct}})
{
}
