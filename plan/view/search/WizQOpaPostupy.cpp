#include "plan/view/search/WizQOpaPostupy.h"

#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/PlanControlIds.h"
#include "plan/view/search/WizQOwner.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = EWizQForm;
using P = CWizQOpaPostupy;
using namespace WizQOwner;

SWizQPageDecl Decl(const SWizQOwner& owner, bool tasks)
{
    const std::vector<CZyrControlDecl> procedure = {
        {.id = kNazUdalosti, .field = ZyrEditField, .label = owner.measureLabel},
        {.id = kCmdPickAnPrj, .field = QelPushButtonField, .label = "...", .row = kNazUdalosti},
        {.id = kIdeUdalosti, .field = ZyrReadOnlyField, .label = " ", .row = kNazUdalosti},
        {.id = kNazSlozky, .field = ZyrReadOnlyField, .label = "Název postupu:"},
        {.id = kCmdPickProcedure, .field = QelPushButtonField, .label = "...", .row = kNazSlozky},
        {.id = kIdeSlozky, .field = ZyrReadOnlyField, .label = " ", .row = kNazSlozky},
        {.id = kSubunits,
         .field = ZyrCheckField,
         .label = tasks ? "I úkoly v podřízených postupech (jen po vyplnění názvu postupu) ?"
                        : "I podřízené postupy (jen po vyplnění názvu postupu) ?"}};
    std::vector<CZyrControlDecl> controls = Joined(OwnerControls(owner), procedure);
    std::vector<SWizQBuffer> buffers = OwnerBuffers(owner);
    if (tasks) {
        controls = Joined(controls, {{.id = kNazAnHrany, .field = ZyrEditField, .label = "Název úkolu:"},
                                     {.id = kKodUkolu,
                                      .field = QelField<QelCodeListSpecs::KodUkolu>,
                                      .column = "KodUkolu",
                                      .label = "Typ úkolu:"}});
        buffers.push_back(TaskKindBuffer());
    }
    const QString owned = tasks ? owner.ownedTerm + " AND PorPrjHrany>0" : owner.ownedTerm;
    // The measure and the procedure are picks: any change of a master lets them go.
    std::vector<std::pair<int, int>> dependents;
    for (int master : {kNodeControl, owner.orgCombo, owner.ownerCombo, kNazUdalosti})
        for (int cleared : {kNazUdalosti, kIdeUdalosti, kNazSlozky, kIdeSlozky, P::kWbsKod})
            if (master != cleared)
                dependents.push_back({master, cleared});
    return {.dialogId = owner.solver ? (tasks ? 8503 : 8502) : (tasks ? 8485 : 8484),
            .subtitleId = owner.solver ? (tasks ? 3183 : 3182) : (tasks ? 3195 : 3194),
            .controls = controls,
            .buffers = buffers,
            .criteria = Joined(BaseCriteria(owner, owned), OwnerCriteria(owner, "Org")),
            .pickers = {MeasurePicker(owner, {kNazSlozky, kIdeSlozky, P::kWbsKod}),
                        {.command = kCmdPickProcedure,
                         .templateId = kTplAnVystPrjList,
                         .edit = kNazSlozky,
                         .sort = "Org.nUzlu, AnPrjHlv.nAnPrj, WBSKod",
                         .terms = Joined(
                             Joined(PickerOwnerTerms(owner),
                                    {{.control = kNazUdalosti, .form = F::Contains, .column = "AnPrjHlv.NazAnPrj"}}),
                             PlanPickerTail(owner, owner.ownedTerm)),
                         .copies = {{kNodeControl, "Org.nUzlu"},
                                    {kNazUdalosti, "AnPrjHlv.NazAnPrj"},
                                    {kIdeUdalosti, "AnPrjHlv.IdeAnPrj"},
                                    {kNazSlozky, "AnPrj.NazAnPrj"},
                                    {kIdeSlozky, "AnPrj.IdeAnPrj"},
                                    {P::kWbsKod, "WBSKod"}},
                         .processorScope = !owner.solver,
                         .solverScope = owner.solver,
                         .sortAlways = true}},
            .dependents = dependents,
            .initial = {{kSubunits, "A"}},
            .listTemplate = tasks ? kTplAnVystHranyList : kTplAnVystPrjList,
            .processorScope = !owner.solver,
            .solverScope = owner.solver,
            .templateControl = owner.solver ? kEventKind : 0,
            .radioGroups = RadioGroups(owner)};
}

const std::vector<SWizQCriterion> kNoTail;
const std::vector<SWizQCriterion> kTaskTail = {
    {.control = kNazAnHrany, .form = F::Contains, .column = "AnHrany.NazAnHrany"},
    {.control = kKodUkolu, .form = F::Key, .column = " AnHrany.KodUkolu = "}};

const SWizQPageDecl kKpSlozky = Decl(Processor(), false);
const SWizQPageDecl kMuResSlozky = Decl(Solver(), false);
const SWizQPageDecl kKpUkoly = Decl(Processor(), true);
const SWizQPageDecl kMuResUkoly = Decl(Solver(), true);

} // namespace

CWizQOpaPostupy::CWizQOpaPostupy(const SWizQPageDecl& decl, const QString& wbsColumn,
                                 const std::vector<SWizQCriterion>& tail)
    : CWizQPage(decl), m_strWbsColumn(wbsColumn), m_tail(tail)
{
}

void CWizQOpaPostupy::DoDataExchange(CDataExchange* pDX)
{
    CWizQPage::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate && GetValue(kNazSlozky).isEmpty())
        SetValue(kWbsKod, QString());
}

void CWizQOpaPostupy::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    QString& filter = pParam->m_strFilter;
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    if (!GetValue(kNazSlozky).isEmpty()) {
        CWizQTerms::Append(filter, CWizQTerms::Term(F::Exact, "AnPrjHlv.IdeAnPrj", GetValue(kIdeUdalosti)));
        const QString outline = GetValue(kWbsKod);
        const bool below = GetValue(kSubunits) == QLatin1String("A");
        if (!outline.isEmpty())
            CWizQTerms::Append(filter, CWizQTerms::Term(below ? F::PrefixTyped : F::Exact, m_strWbsColumn, outline));
        else if (!below)
            CWizQTerms::Append(filter, CWizQTerms::Term(F::Exact, "AnPrj.NazAnPrj", GetValue(kNazUdalosti)));
    } else if (const QString name = GetValue(kNazUdalosti); !name.isEmpty()) {
        CWizQTerms::Append(filter, CWizQTerms::Term(F::Contains, "AnPrjHlv.NazAnPrj", name));
    }
    AppendTerms(filter, m_tail, bWithNode);
}

CWizQKpOpaSlozky::CWizQKpOpaSlozky() : CWizQOpaPostupy(kKpSlozky, "AnVystPrj.WBSKod", kNoTail) {}

CWizQMuResSlozky::CWizQMuResSlozky() : CWizQOpaPostupy(kMuResSlozky, "AnVystPrj.WBSKod", kNoTail) {}

CWizQKpOpaUkoly::CWizQKpOpaUkoly() : CWizQOpaPostupy(kKpUkoly, "AnVystHrany.WBSKod", kTaskTail) {}

CWizQMuResUkoly::CWizQMuResUkoly() : CWizQOpaPostupy(kMuResUkoly, "AnVystHrany.WBSKod", kTaskTail) {}
