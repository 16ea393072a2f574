/*
 * Configures the general means resource form for QMT nodes with a shorter set of groups than a
 * full registration, and marks the catalogue word so that it works for the same kind of node.
 */
#include "registers/resources/view/means/ZdrojeProstrQmtForm.h"

#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"

CZdrojeProstrQmtForm::CZdrojeProstrQmtForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrQmtForm, kTplZdrojeProstrQmtFormAdd,
          {{kIdentifikace, {kNazAnZdroje, kIdeAnZdroje, kUcetniPolozka, kPopisStavu, kParametryZdrojeProstr}},
           {kDodavatel, SupplierControls(false)},
           {kDalsiUdaje, {kPodpol, kPartie, kIdeVerKp, kUmisteniText, kIdeNomen}, QStringLiteral("Další identifikace")},
           {kKompetence, {kNazOrgZpr, kZprVice}},
           {kDostupne, {kMnoUct, kIdeMJ, kKatalogovyList}, QStringLiteral("Množství")}},
          {{kIdentifikace, kDodavatel, kKompetence}, {kDalsiUdaje, kDostupne}},
          {{kUcetniPolozka, kIdeAnZdroje},
           {kPopisStavu, kIdeAnZdroje},
           {kParametryZdrojeProstr, kIdeAnZdroje},
           {kIdeMJ, kMnoUct}})
{
}

// The form is const here and only the passed word changes; the word has to be marked as a QMT node
// because it does not learn the form's type otherwise.
void CZdrojeProstrQmtForm::MarkCatalogueNode(CTrQelWrdProstr& word) const
{
    word.SetQmtNode();
}
