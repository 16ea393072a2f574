/*
 * Describes three search pages as data and registers each under its query id. The page classes add
 * only a constructor that passes their declaration to CWizQPage. Within a declaration, a criterion
 * finds its input through the control id, so an id used in the criteria must also stand among the
 * controls.
 */
#include "maps/view/profiles/WizQMapPodkl.h"

#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/pages/WizQOpen.h"

namespace {

using F = EWizQForm;

// The Node criterion gives its column with a trailing " = ", while the Contains and PrefixTyped
// ones give the bare column name.
const SWizQPageDecl kMapPodkl{
    .dialogId = 8496,
    .subtitleId = 1128,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazMapPodkl, .field = ZyrEditField, .label = "Název vrstvy:"},
                 {.id = kIdeMapPodkl, .field = ZyrEditField, .label = "Ident. vrstvy:"},
                 {.id = kPozn, .field = ZyrEditField, .label = "Poznámka:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "MapPodkl.nUzlu = "},
                 {.control = kNazMapPodkl, .form = F::Contains, .column = "MapPodkl.NazMapPodkl"},
                 {.control = kIdeMapPodkl, .form = F::PrefixTyped, .column = "MapPodkl.IdeMapPodkl"},
                 {.control = kPozn, .form = F::Contains, .column = "MapPodkl.Pozn"}},
    .listTemplate = kTplMapProfilList,
};

// Builds a declaration whose single criterion is the node. The caller passes the column text
// complete with " = ", as in "ShpSkup.nUzlu = ".
SWizQPageDecl NodeOnly(int dialogId, int subtitleId, const char* nodeColumn, int listTemplate)
{
    return {.dialogId = dialogId,
            .subtitleId = subtitleId,
            .controls = {CWizQPage::NodeControl()},
            .buffers = {CWizQPage::NodeBuffer()},
            .criteria = {{.control = kNodeControl, .form = F::Node, .column = nodeColumn}},
            .listTemplate = listTemplate};
}

const SWizQPageDecl kShpSkup = NodeOnly(8510, 1327, "ShpSkup.nUzlu = ", kTplShpSkupList);
const SWizQPageDecl kMapZakrSkup = NodeOnly(8498, 1147, "MapZakrSkup.nUzlu = ", kTplMapZakrSkupList);

} // namespace

// The declarations are filled during static initialisation, so a page must not be constructed from
// another file's static initialiser.
CWizQMapPodkl::CWizQMapPodkl() : CWizQPage(kMapPodkl) {}
CWizQShpSkup::CWizQShpSkup() : CWizQPage(kShpSkup) {}
CWizQMapZakrSkup::CWizQMapZakrSkup() : CWizQPage(kMapZakrSkup) {}

void QelRegisterMapsSearchPages()
{
    CWizQOpen::RegisterPage(kQryMapPodkl, WizQPageOf<CWizQMapPodkl>);
    CWizQOpen::RegisterPage(kQryShpSkup, WizQPageOf<CWizQShpSkup>);
    CWizQOpen::RegisterPage(kQryMapZakrSkup, WizQPageOf<CWizQMapZakrSkup>);
}
