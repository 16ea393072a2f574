/*
 * Declares three search pages of the risk analysis and decides which list shows their results.
 * Decl builds the part they share, and three functions extend it into constants that the page
 * constructors hand to CWizQPage. When a search runs, the page picks between its plain list and
 * its area list by what the user has filled in. The choice matters because the criteria name
 * tables that the chosen list has to join.
 */
#include "risk/view/search/WizQDzRiziko.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"
#include "query/view/pages/WizQOpen.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskQueryCb.h"
#include "risk/view/places/RizMistaList.h"

#include <QComboBox>

namespace {

using F = EWizQForm;
using L = EZyrControlLink;

// The node, the kind of threat of the node and the risk place, which the page's own table's node
// term leads.
SWizQPageDecl Decl(int dialogId, int subtitleId, const QString& table, bool placePicker)
{
    // Kept as a local vector so that the picker button can be appended before the declaration
    // takes the controls.
    std::vector<CZyrControlDecl> controls = {
        CWizQPage::NodeControl(),
        {.id = kTypOhrozeni,
         .field = QelField<QS::NazTypuOhrozeniQuery>,
         .column = "nTypu",
         .label = "Typový plán:",
         .follows = kNodeControl,
         .link = L::Linked},
        {.id = kNazRizMista, .field = ZyrEditField, .label = "Název místa vzniku:"}};
    if (placePicker)
        controls.push_back({.id = kPickRizMista, .field = QelPushButtonField, .label = "...", .row = kNazRizMista});
    // Node and Key criteria carry the comparison in their column text, while Contains gives the
    // bare column name. For the table Priciny the node term reads "Priciny.nUzlu = ".
    SWizQPageDecl decl{
        .dialogId = dialogId,
        .subtitleId = subtitleId,
        .controls = controls,
        .buffers = {CWizQPage::NodeBuffer(), {.create = QelListOf<CRsTypyOhrozeni>, .controls = {kTypOhrozeni}}},
        .criteria = {{.control = kNodeControl, .form = F::Node, .column = table + ".nUzlu = "},
                     {.control = kTypOhrozeni, .form = F::Key, .column = "TypyOhrozeni.nTypu = "},
                     {.control = kNazRizMista, .form = F::Contains, .column = "RizMista.NazRizMista"}},
        .listTemplate = kTplRizMistaList,
    };
    if (!placePicker)
        return decl;
    // Another kind of threat lets the picked place go.
    decl.dependents = {{kTypOhrozeni, kNazRizMista}};
    // The picker offers places matching what is already filled in and copies back the name, not
    // the key. The search then compares by Contains, so picking "Jez" also finds a place called
    // "Jezero".
    decl.pickers = {{.command = kPickRizMista,
                     .templateId = kTplRizMistaList,
                     .edit = kNazRizMista,
                     .sort = "RizMista.NazRizMista",
                     .terms = {{.control = kNodeControl, .form = F::Node, .column = "RizMista.nUzlu = "},
                               {.control = kTypOhrozeni, .form = F::Key, .column = "TypyOhrozeni.nTypu = "},
                               {.control = kNazRizMista, .form = F::Contains, .column = "RizMista.NazRizMista"}},
                     .copies = {{kNazRizMista, "NazRizMista"}}}};
    return decl;
}

// Has no picker, because the result list of this page is itself the list of places.
SWizQPageDecl RizMistaDecl()
{
    SWizQPageDecl decl = Decl(8468, 3184, "RizMista", false);
    decl.mapCapable = true;
    return decl;
}

SWizQPageDecl PricinyDecl()
{
    SWizQPageDecl decl = Decl(8466, 3164, "Priciny", true);
    decl.controls.push_back({.id = kNazPriciny, .field = ZyrEditField, .label = "Název příčiny:"});
    decl.criteria.push_back({.control = kNazPriciny, .form = F::Contains, .column = "Priciny.NazPriciny"});
    // Replaces the place list that Decl sets for every page.
    decl.listTemplate = kTplPricinyList;
    return decl;
}

SWizQPageDecl DusledkyDecl()
{
    SWizQPageDecl decl = Decl(8458, 3157, "Dusledky", true);
    decl.controls.push_back({.id = kNazDuslSkup,
                             .field = QelField<QS::NazDuslSkupQuery>,
                             .column = "nDuslSkup",
                             .label = "Název skupiny důsledků:",
                             .follows = kNodeControl,
                             .link = L::Linked});
    decl.controls.push_back({.id = kNazDusledku, .field = ZyrEditField, .label = "Název důsledku:"});
    // Nothing is chosen until the user chooses a group.
    decl.buffers.push_back({.create = QelListOf<CRsDuslSkup>, .controls = {kNazDuslSkup}, .emptyItem = false});
    // Compares the group by key, unlike the consequence name below, which matches on part of its
    // text.
    decl.criteria.push_back({.control = kNazDuslSkup, .form = F::Key, .column = "DuslSkup.nDuslSkup = "});
    decl.criteria.push_back({.control = kNazDusledku, .form = F::Contains, .column = "Dusledky.NazDusledku"});
    decl.listTemplate = kTplDusledkyList;
    return decl;
}

// Built at program start and alive until its end, so a page can refer to its declaration for as
// long as it exists.
const SWizQPageDecl kRizMista = RizMistaDecl();
const SWizQPageDecl kPriciny = PricinyDecl();
const SWizQPageDecl kDusledky = DusledkyDecl();

} // namespace

CWizQDzRiziko::CWizQDzRiziko(const SWizQPageDecl& decl, int areaTemplate, bool placeCounts)
    : CWizQPage(decl), m_nAreaTemplate(areaTemplate), m_bPlaceCounts(placeCounts)
{
}

// The empty choice is the pseudo null value, not 0; a key of 0 would count as chosen.
bool CWizQDzRiziko::HasKindOfThreat() const
{
    return GetChosenKey(kTypOhrozeni) != kPseudoNullLong;
}

// With "Jez" typed and no kind of threat, the cause and consequence pages open their area list,
// while the place page stays with its plain list. Decl() here is the inherited method, which hides
// the function of the same name above.
int CWizQDzRiziko::ChooseTemplate() const
{
    const bool area = HasKindOfThreat() || (m_bPlaceCounts && !GetValue(kNazRizMista).isEmpty());
    return area ? m_nAreaTemplate : Decl().listTemplate;
}

// The picker filters on TypyOhrozeni.nTypu once a kind is chosen. CRizMistaList does not join that
// table but CRizMistaOblastList does, so the list must switch. A typed place name has no influence
// here.
int CWizQDzRiziko::ChoosePickerTemplate(const SWizQPicker& picker) const
{
    return HasKindOfThreat() ? kTplRizMistaOblastList : picker.templateId;
}

CWizQDzRizMista::CWizQDzRizMista() : CWizQDzRiziko(kRizMista, kTplRizMistaOblastList, false) {}

// Has to follow ChooseTemplate, so that the recordset is prepared by the class whose tables the
// criteria name. The list object lives just for the call; the recordset remains the caller's.
void CWizQDzRizMista::PrepareListRecordset(CZyrRecordset* pSet)
{
    if (ChooseTemplate() == kTplRizMistaOblastList) {
        CRizMistaOblastList list;
        list.AcceptRecordset(pSet);
    } else {
        CRizMistaList list;
        list.AcceptRecordset(pSet);
    }
}

// Causes and consequences are tied to a risk place through threats, so a place name alone already
// calls for the area list.
CWizQDzPriciny::CWizQDzPriciny() : CWizQDzRiziko(kPriciny, kTplPricinyOblastRizList, true) {}

CWizQDzDusledky::CWizQDzDusledky() : CWizQDzRiziko(kDusledky, kTplDusledkyOblastRizList, true) {}

// The base clears first, so that its work cannot undo the -1, which in a QComboBox means no
// current item. If the control is missing or is no combo box, the cast gives null and the step is
// skipped.
void CWizQDzDusledky::ClearPage()
{
    CWizQDzRiziko::ClearPage();
    if (auto* groups = qobject_cast<QComboBox*>(ZyrFindControl(this, kNazDuslSkup)))
        groups->setCurrentIndex(-1);
}

// Ties each search id to the means of making its page; no page is created here. A page has to be
// registered before its id can be opened.
void QelRegisterRiskSearchPages()
{
    CWizQOpen::RegisterPage(kQryDzRizMista, WizQPageOf<CWizQDzRizMista>);
    CWizQOpen::RegisterPage(kQryDzPriciny, WizQPageOf<CWizQDzPriciny>);
    CWizQOpen::RegisterPage(kQryDzDusledky, WizQPageOf<CWizQDzDusledky>);
}
