#include "registers/resources/view/means/ZdrojeProstrPzForm.h"

#include "product/core/QelTemplateIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

CZdrojeProstrPzForm::CZdrojeProstrPzForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrPzForm, kTplZdrojeProstrPzFormAdd,
          {{kIdentifikace,
            {kNazAnZdroje, kIdeAnZdroje, kIdeUcelUziti, kPickUcelUziti, kNazUcelUziti, kUcetniPolozka, kPopisStavu,
             kParametry}},
           {kDodavatel, SupplierControls(true)},
           {kUmisteni, StoreControls()},
           {kSmlouva, {kIdeSmlouvy, kPickSmlouvy, kSmlouvaVice}},
           {kDalsiUdaje, {kPlocha, kSarze}},
           {kKompetence, {kNazOrgZpr, kZprVice}},
           {kDostupne, {kMnoUct, kIdeMJ, kKatalogovyList}, QStringLiteral("Množství")}},
          {{kIdentifikace, kDodavatel, kUmisteni, kKompetence}, {kSmlouva, kDalsiUdaje, kDostupne}},
          {{kUcetniPolozka, kIdeAnZdroje}, {kPopisStavu, kIdeAnZdroje}, {kParametry, kIdeAnZdroje}, {kIdeMJ, kMnoUct}})
{
}
