/*
 * Runs the search for map objects, with one page class serving three kinds. The kind given to the
 * constructor preselects the kind field, and the text in that field at the finish decides which
 * list opens. In the map wizard the page also starts from the values of the current map object.
 */
#include "maps/view/search/WizQMapShp.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/view/MapEngineTemplateIds.h"
#include "mapengine/view/objectfields/ShpSkupQueryCb.h"
#include "maps/view/MapsControlIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"

namespace {

using F = EWizQForm;

// The kind field has no criterion and the declaration names no list template: the kind takes
// effect through ChooseTemplate instead. The group field follows the node field.
const SWizQPageDecl kMapShp{
    .dialogId = 8497,
    .subtitleId = 3185,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazShpSkup,
                  .field = QelField<QS::NazShpSkupQuery>,
                  .column = "nShpSkup",
                  .label = "Skupina mapových objektů:",
                  .follows = kNodeControl,
                  .link = EZyrControlLink::Linked},
                 {.id = kKodMapObj,
                  .field = QelField<QelCodeListSpecs::KodMapObj>,
                  .column = "KodMapObj",
                  .label = "Typ mapového objektu:"},
                 {.id = kNazShp, .field = ZyrEditField, .label = "Název mapového objektu:"},
                 {.id = kIdeShp, .field = ZyrEditField, .label = "Identifikátor:"},
                 {.id = kPozn, .field = ZyrEditField, .label = "Poznámka:"},
                 {.id = kJeXY, .field = ZyrCheckField, .label = "Má souřadnice ?"}},
    .buffers = {CWizQPage::NodeBuffer(),
                {.create = QelListOf<CRsShp>, .controls = {kKodMapObj}, .nodeOwned = false},
                {.create = QelListOf<CRsShpSkup>, .controls = {kNazShpSkup}, .nodeOwned = false}},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "Shp.nUzlu = "},
                 {.control = kNazShpSkup, .form = F::Key, .column = "ShpSkup.nShpSkup = "},
                 {.control = kJeXY, .form = F::Flag, .column = "Shp.JeXY = 'A'"},
                 {.control = kNazShp, .form = F::Contains, .column = "Shp.NazShp"},
                 {.control = kIdeShp, .form = F::PrefixTyped, .column = "Shp.IdeShp"},
                 {.control = kPozn, .form = F::Contains, .column = "Shp.Pozn"}},
    .initial = {{kJeXY, "N"}},
    .mapCapable = true,
};

// The list of each kind of map object.
constexpr int kKindTemplates[] = {kTplShpBodyList, kTplShpUsekyList, kTplShpPlochyList};

} // namespace

// A negative kind means that no kind is preselected.
CWizQMapShp::CWizQMapShp(long objectKind) : CWizQPage(kMapShp), m_nObjectKind(objectKind) {}

// The base class comes first, because the steps after it look up the page's controls and fill
// them.
bool CWizQMapShp::OnInitDialog()
{
    if (!CWizQPage::OnInitDialog())
        return false;
    ShowObjectKind();
    // Drawing a map object, the search starts from that object's node, name and identifier.
    const auto* sheet = dynamic_cast<const CWizQOpen*>(GetSheet());
    const CRsShp* current = InMapWizard() && sheet ? sheet->GetCurrentMapObject() : nullptr;
    if (!current)
        return true;
    if (auto* nodes = dynamic_cast<CRsBase*>(BufferOf(kNodeControl))) {
        // The node goes into the buffer first and the combo box is then refreshed from it; in the
        // reverse order the box would still show the earlier node.
        nodes->m_nUzlu = current->m_nUzlu;
        if (auto* node = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kNodeControl)))
            node->UpdateValue(false);
    }
    SetValue(kNazShp, current->m_strNazShp);
    SetValue(kIdeShp, current->m_strIdeShp);
    return true;
}

// The kind is put back after the clearing, so a page opened for one kind keeps it.
void CWizQMapShp::ClearPage()
{
    CZyrPropertyPageEx::ClearPage();
    ShowObjectKind();
}

void CWizQMapShp::ShowObjectKind()
{
    if (m_nObjectKind < 0)
        return;
    // The kind is an index into the code list and is turned into its text to find the entry. If
    // the text is not in the box, findText gives -1 and the box is left with no selection.
    if (auto* kind = dynamic_cast<CCodeListCb*>(ZyrFindControl(this, kKodMapObj)))
        kind->setCurrentIndex(kind->findText(kind->GetCodes().CodeListTextAt(m_nObjectKind), Qt::MatchExactly));
}

// Reads the kind from the field and not from m_nObjectKind, so a change made by the user counts.
// The index of the text in the code list picks the entry of kKindTemplates, whose order must
// therefore match that list: index 1 gives kTplShpUsekyList, while index 3 or an empty field gives
// 0.
int CWizQMapShp::ChooseTemplate() const
{
    const auto* kind = dynamic_cast<const CCodeListCb*>(ZyrFindControl(this, kKodMapObj));
    const long code =
        kind && !kind->currentText().isEmpty() ? kind->GetCodes().CodeListIndexOf(kind->currentText()) : -1;
    return code >= 0 && code < long(std::size(kKindTemplates)) ? kKindTemplates[code] : 0;
}

// The template is tested first, so the base class's finish does not run at all when there is none.
bool CWizQMapShp::OnWizardFinish()
{
    // Without a kind there is no list to open: the page stays open.
    return ChooseTemplate() != 0 && CWizQPage::OnWizardFinish();
}

namespace {

// Makes the kind part of the function's type, so that each kind has its own factory without
// arguments.
template <long Kind> std::unique_ptr<CWizQPage> MapShpPageOf()
{
    return std::make_unique<CWizQMapShp>(Kind);
}

} // namespace

// The numbers 0, 1 and 2 are the same indexes that ChooseTemplate uses, so they must change
// together with kKindTemplates.
void QelRegisterMapObjectSearchPages()
{
    CWizQOpen::RegisterPage(kQryMapShpBody, MapShpPageOf<0>);
    CWizQOpen::RegisterPage(kQryMapShpUseky, MapShpPageOf<1>);
    CWizQOpen::RegisterPage(kQryMapShpPlochy, MapShpPageOf<2>);
}
