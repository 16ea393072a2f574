#include "plan/view/search/WizQOwner.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnHrany.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "plan/view/ChainCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

#include <QRadioButton>

namespace {

using F = EWizQForm;
using L = EZyrControlLink;

template <class T> void WithOrganisation(CZyrRecordset& buffer)
{
    auto& owner = static_cast<T&>(buffer);
    owner.Initialize();
    owner.m_pOrg->SetUsed();
}

} // namespace

namespace WizQOwner {

QWidget* RadioField(const CZyrControlDecl&)
{
    return new QRadioButton;
}

const SWizQOwner& Processor()
{
    static const SWizQOwner owner{.solver = false,
                                  .ownerSet = QelListOf<CRsZpr>,
                                  .prepare = WithOrganisation<CRsZpr>,
                                  .orgCombo = kNazOrgZpr,
                                  .ownerCombo = kNazZpr,
                                  .orgField = QelField<QS::NazOrgZprFilterByRsUzel>,
                                  .ownerField = QelField<QS::NazZpr>,
                                  .orgLabel = "Název organizace zprac.:",
                                  .ownerLabel = "Název zpracovatele:",
                                  .ownerColumn = "Zpr.NazZpr",
                                  .ownedTerm = "AnPrj.nZpr IS NOT NULL",
                                  .measureLabel = "Název opatření:"};
    return owner;
}

const SWizQOwner& Solver()
{
    static const SWizQOwner owner{.solver = true,
                                  .ownerSet = QelListOf<CRsRes>,
                                  .prepare = WithOrganisation<CRsRes>,
                                  .orgCombo = kNazOrgRes,
                                  .ownerCombo = kNazRes,
                                  .orgField = QelField<QS::NazOrgRes>,
                                  .ownerField = QelField<QS::NazRes>,
                                  .orgLabel = "Název organizace řeš.:",
                                  .ownerLabel = "Název řešitele:",
                                  .ownerColumn = "Res.NazRes",
                                  .ownedTerm = "AnPrj.nRes IS NOT NULL",
                                  .measureLabel = "Název řeš. události:"};
    return owner;
}

std::vector<CZyrControlDecl> OwnerControls(const SWizQOwner& owner)
{
    std::vector<CZyrControlDecl> controls;
    if (owner.solver) {
        controls.push_back({.id = kEventKind, .field = RadioField, .label = "Simulovaná mimořádná událost"});
        controls.push_back(
            {.id = kReal, .field = RadioField, .label = "Skutečná mimořádná událost", .row = kEventKind});
    }
    controls.push_back(CWizQPage::NodeControl());
    controls.push_back({.id = owner.orgCombo,
                        .field = owner.orgField,
                        .column = "Org.NazOrg",
                        .label = owner.orgLabel,
                        .follows = kNodeControl,
                        .link = L::Linked});
    controls.push_back({.id = owner.ownerCombo,
                        .field = owner.ownerField,
                        .column = owner.ownerColumn.section('.', 1),
                        .label = owner.ownerLabel,
                        .follows = owner.orgCombo,
                        .link = L::Linked});
    return controls;
}

std::vector<SWizQBuffer> OwnerBuffers(const SWizQOwner& owner)
{
    return {CWizQPage::NodeBuffer(),
            {.create = owner.ownerSet, .controls = {owner.orgCombo, owner.ownerCombo}, .prepare = owner.prepare}};
}

std::vector<SWizQCriterion> OwnerCriteria(const SWizQOwner& owner, const QString& orgAlias)
{
    return {{.control = kNodeControl, .form = F::Node, .column = orgAlias + ".nUzlu = "},
            {.control = owner.orgCombo, .form = F::Exact, .column = orgAlias + ".NazOrg"},
            {.control = owner.ownerCombo, .form = F::Exact, .column = owner.ownerColumn}};
}

std::vector<SWizQCriterion> EventKindCriteria(const SWizQOwner& owner, const QString& alias)
{
    if (!owner.solver)
        return {};
    return {{.control = kEventKind, .form = F::Flag, .column = alias + ".KodReseni = 0", .whenValue = "0"},
            {.control = kEventKind, .form = F::Flag, .column = alias + ".KodReseni = 1", .whenValue = "1"}};
}

std::vector<SWizQCriterion> BaseCriteria(const SWizQOwner& owner, const QString& owned)
{
    return Joined({{.form = F::Flag, .column = owned}}, EventKindCriteria(owner, "AnPrjHlv"));
}

std::vector<SWizQCriterion> PlanPickerTail(const SWizQOwner& owner, const QString& owned)
{
    return Joined(EventKindCriteria(owner, "AnPrjHlv"), {{.form = F::Flag, .column = owned}});
}

SWizQBuffer TaskKindBuffer()
{
    return {.create = QelListOf<CRsAnHrany>, .controls = {kKodUkolu}, .added = [](CZyrRecordset& buffer) {
                static_cast<CRsAnHrany&>(buffer).m_nKodUkolu = kPseudoNullLong;
            }};
}

std::vector<std::vector<int>> RadioGroups(const SWizQOwner& owner)
{
    if (!owner.solver)
        return {};
    return {{kEventKind, kReal}};
}

std::vector<std::pair<QString, int>> MeasureTemplates(const SWizQOwner& owner)
{
    if (!owner.solver)
        return {};
    return {{"0", kTplUdalostiListSim}, {"1", kTplUdalostiListSku}};
}

std::vector<SWizQCriterion> PickerOwnerTerms(const SWizQOwner& owner)
{
    return OwnerCriteria(owner, "Org");
}

SWizQPicker MeasurePicker(const SWizQOwner& owner, const std::vector<int>& cleared)
{
    SWizQPicker picker{.command = kCmdPickAnPrj,
                       .templateId = kTplOpatreniList,
                       .edit = kNazUdalosti,
                       .sort = "AnPrj.NazAnPrj",
                       .terms =
                           Joined(Joined(PickerOwnerTerms(owner),
                                         {{.control = kNazUdalosti, .form = F::Contains, .column = "AnPrj.NazAnPrj"}}),
                                  EventKindCriteria(owner, "AnPrj")),
                       // The node of the owner's organisation, which the list joins as "Org".
                       .copies = {{kNodeControl, "Org.nUzlu"}, {kNazUdalosti, "NazAnPrj"}, {kIdeUdalosti, "IdeAnPrj"}},
                       .valueTemplates = MeasureTemplates(owner)};
    for (int id : cleared)
        picker.copies.push_back({id, QString()});
    return picker;
}

} // namespace WizQOwner
