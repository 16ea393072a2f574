/*
 * Builds two search pages from one set of functions: the measures of a plan's processor and the
 * event solutions of a solver. Controls, Criteria and Decl take the SWizQOwner and return early
 * for the solver, so everything behind those early returns belongs to the measure page alone.
 * CWizQKpOpa adds the term for the two cooperating bodies, which the table cannot express, and
 * CWizQMuRes keeps its event kind checked when the page is cleared or restored.
 */
#include "plan/view/search/WizQKpOpa.h"

#include "codelists/RsAnPrjSkup.h"
#include "codelists/view/municipalities/CodeListQueryCb.h"
#include "framework/ui/controls/ZyrControls.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"

#include <QRadioButton>

namespace {

using F = EWizQForm;
using L = EZyrControlLink;
using namespace WizQOwner;

// Both pages use the same ids for name and ident, and only the labels differ, which lets Criteria
// match the same AnPrj columns for either.
std::vector<CZyrControlDecl> Controls(const SWizQOwner& owner)
{
    std::vector<CZyrControlDecl> controls =
        Joined(OwnerControls(owner), {{.id = kNazUdalosti, .field = ZyrEditField, .label = owner.measureLabel},
                                      {.id = kIdeUdalosti,
                                       .field = ZyrEditField,
                                       .label = owner.solver ? "Ident. řeš. události:" : "Ident. opatření:"}});
    if (owner.solver)
        return controls;
    return Joined(controls,
                  {{.id = kNazAnPrjSkup,
                    .field = QelField<QS::NazAnPrjSkupQuery>,
                    .column = "nAnPrjSkup",
                    .label = "Skupina opatření:",
                    .follows = kNodeControl,
                    .link = L::Linked},
                   {.id = kJeKatList, .field = ZyrCheckField, .label = "Katalogový list?"},
                   {.id = kJeKartaOpatr, .field = ZyrCheckField, .label = "Karta opatření?", .row = kJeKatList},
                   {.id = kJeKartaNsrk, .field = ZyrCheckField, .label = "Karta opatření NSRK?", .row = kJeKatList},
                   {.id = kProvadi, .field = ZyrEditField, .label = "Provádí:"},
                   {.id = kSpolupr, .field = ZyrEditField, .label = "Spolupracuje:"},
                   {.id = kMeasureList, .field = RadioField, .label = "Bez rozlišení"},
                   {.id = kPreventivniOpatreni, .field = RadioField, .label = "Preventivní opatření"},
                   {.id = kZachrannaOpatreni, .field = RadioField, .label = "Záchranná opatření"},
                   {.id = kLikvidacniOpatreni, .field = RadioField, .label = "Likvidační opatření"}});
}

std::vector<SWizQCriterion> Criteria(const SWizQOwner& owner)
{
    std::vector<SWizQCriterion> criteria = Joined(
        OwnerCriteria(owner, "Org"), {{.control = kNazUdalosti, .form = F::Contains, .column = "AnPrj.NazAnPrj"},
                                      {.control = kIdeUdalosti, .form = F::PrefixTyped, .column = "AnPrj.IdeAnPrj"}});
    if (owner.solver)
        return criteria;
    // kProvadi and kSpolupr are left out on purpose: separate criteria would both have to hold,
    // whereas one match is enough, as CWizQKpOpa::BuildQueryCondition sees to.
    return Joined(criteria, {{.control = kNazAnPrjSkup, .form = F::Key, .column = "AnPrj.nAnPrjSkup = "},
                             {.control = kJeKatList, .form = F::Flag, .column = "AnPrj.JeKatList = 'A'"},
                             {.control = kJeKartaOpatr, .form = F::Flag, .column = "AnPrj.JeKartaOpatr = 'A'"},
                             {.control = kJeKartaNsrk, .form = F::Flag, .column = "AnPrj.JeKartaNsrk = 'A'"}});
}

SWizQPageDecl Decl(const SWizQOwner& owner)
{
    SWizQPageDecl decl{.dialogId = owner.solver ? 8499 : 8481,
                       .subtitleId = owner.solver ? 3166 : 3191,
                       .controls = Controls(owner),
                       .buffers = OwnerBuffers(owner),
                       .criteria = Criteria(owner),
                       .listTemplate = owner.solver ? kTplUdalostiListSim : kTplOpatreniList,
                       .solverScope = owner.solver,
                       .templateControl = owner.solver ? kEventKind : kMeasureList,
                       .valueTemplates = MeasureTemplates(owner),
                       .radioGroups = RadioGroups(owner)};
    // The solver's page keeps the value templates and radio groups supplied by the owner helpers.
    // Below, the measure page replaces both completely but only adds to the owner's buffers.
    if (owner.solver)
        return decl;
    decl.buffers.push_back({.create = QelListOf<CRsAnPrjSkup>, .controls = {kNazAnPrjSkup}});
    decl.initial = {{kJeKatList, "N"}, {kJeKartaOpatr, "N"}, {kJeKartaNsrk, "N"}};
    // The keys are the positions of the buttons in the radio group below, counted from 0. The
    // third button, kZachrannaOpatreni, gives "2" and so kTplOpatreniZachrList. Reordering either
    // list alone would open the wrong list for a button.
    decl.valueTemplates = {{"0", kTplOpatreniList},
                           {"1", kTplOpatreniPrevList},
                           {"2", kTplOpatreniZachrList},
                           {"3", kTplOpatreniLikvList}};
    decl.radioGroups = {{kMeasureList, kPreventivniOpatreni, kZachrannaOpatreni, kLikvidacniOpatreni}};
    return decl;
}

const SWizQPageDecl kKpOpa = Decl(Processor());
const SWizQPageDecl kMuRes = Decl(Solver());

} // namespace

CWizQKpOpa::CWizQKpOpa() : CWizQPage(kKpOpa) {}

void CWizQKpOpa::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    // A measure matches when either of the bodies matches.
    QString bodies;
    if (const QString provadi = GetValue(kProvadi); !provadi.isEmpty())
        bodies = CWizQTerms::OrList(F::Contains, "AnPrj.Provadi", provadi);
    if (const QString spolupr = GetValue(kSpolupr); !spolupr.isEmpty()) {
        // The OR is written only between two terms; with just one body filled in, that term stands
        // alone.
        if (!bodies.isEmpty())
            bodies += QStringLiteral(" OR ");
        bodies += CWizQTerms::OrList(F::Contains, "AnPrj.Spolupr", spolupr);
    }
    // The brackets keep the OR together: AND binds tighter in SQL, so without them a match on the
    // second body would bypass the other conditions. With both fields empty nothing is added.
    if (!bodies.isEmpty())
        CWizQTerms::Append(pParam->m_strFilter, QLatin1Char('(') + bodies + QLatin1Char(')'));
}

CWizQMuRes::CWizQMuRes() : CWizQPage(kMuRes) {}

// The base class clears first, since it would otherwise undo the choice of the button. The kind
// survives because it is kept in m_nEventKind and not just in the controls.
void CWizQMuRes::ClearPage()
{
    CWizQPage::ClearPage();
    AfterRestoreControlValues();
}

// Runs after the saved values are back, so the page's own kind wins over a saved one: 0 checks
// kEventKind, any other value kReal. If the control is not found or is no radio button, the cast
// gives null and nothing changes.
void CWizQMuRes::AfterRestoreControlValues()
{
    // The frame reads the buttons back after this.
    if (auto* button = qobject_cast<QRadioButton*>(ZyrFindControl(this, m_nEventKind ? kReal : kEventKind)))
        button->setChecked(true);
}
