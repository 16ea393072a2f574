/*
 * Searches chapters by their document, measure, organisation, unit, function and person. The table
 * kKpObj covers the fields that translate straight into column terms, and borrows its pickers and
 * dependents from CWizQDzOsoby, so the fields for organisation, unit and person must keep the
 * control ids used there. BuildQueryCondition joins three parts in a fixed order: the processor
 * condition, the table's criteria and the person term.
 */
#include "plan/view/search/WizQKpObj.h"

#include "plan/view/PlanControlIds.h"
#include "plan/view/PlanTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"

namespace {

using F = EWizQForm;

// kPrijmeni and kIdeOsoby have no entry among the criteria, because the person is added separately
// by AppendPersonTerm. A criterion with several columns matches when one of them does: a unit name
// is looked for in the unit named by the chapter and in the unit of the function it names.
const SWizQPageDecl kKpObj{
    .dialogId = 8495,
    .subtitleId = 3202,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kNazKp, .field = ZyrEditField, .label = "Název dokumentu:"},
                 {.id = kIdeVerKp, .field = ZyrEditField, .label = "Verze dokumentu:"},
                 {.id = kNazKpObj, .field = ZyrEditField, .label = "Název kapitoly:"},
                 {.id = kNazOrg, .field = ZyrEditField, .label = "Název organizace: "},
                 {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
                 {.id = kNazOrgStrukt, .field = ZyrEditField, .label = "Název org. jednotky:"},
                 {.id = kPickOrgStrukt, .field = QelPushButtonField, .label = "..."},
                 {.id = kNazFunkce, .field = ZyrEditField, .label = "Název funkce:"},
                 {.id = kPrijmeni, .field = ZyrEditField, .label = "Příjmení osoby:"},
                 {.id = kPickOsoby, .field = QelPushButtonField, .label = "..."},
                 {.id = kIdeOsoby, .field = ZyrReadOnlyField, .label = "Ident. osoby:"},
                 {.id = kNazAnPrj, .field = ZyrEditField, .label = "Název opatření:"},
                 {.id = kIdeAnPrj, .field = ZyrEditField, .label = "Ident. opatření:"},
                 {.id = kNazOrgZpr, .field = ZyrEditField, .label = "Organizace zpracovatele:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {{.control = kNodeControl, .form = F::Node, .column = "KpObj.nUzlu = "},
                 {.control = kNazKp, .form = F::Contains, .column = "Kp.NazKp"},
                 {.control = kIdeVerKp, .form = F::PrefixUpper, .column = "Kp.IdeVerKp"},
                 {.control = kNazKpObj, .form = F::Contains, .column = "KpObj.NazKpObj"},
                 {.control = kIdeAnPrj, .form = F::PrefixUpper, .column = "AnPrj.IdeAnPrj"},
                 {.control = kNazAnPrj, .form = F::Contains, .column = "AnPrj.NazAnPrj"},
                 // The organisation named directly or that of the unit, function or person named.
                 {.control = kNazOrg,
                  .form = F::Contains,
                  .columns = {"Org.NazOrg", "OrgOrgStrukt.NazOrg", "OrgFunkce.NazOrg", "OrgOsoby.NazOrg"}},
                 {.control = kNazOrgStrukt,
                  .form = F::Contains,
                  .columns = {"OrgStrukt.NazOrgStrukt", "OrgStruktFunkce.NazOrgStrukt"}},
                 {.control = kNazOrgZpr, .form = F::Contains, .column = "OrgZpr.NazOrg"},
                 {.control = kNazFunkce, .form = F::Contains, .column = "Funkce.NazFunkce"}},
    .pickers = CWizQDzOsoby::OrgPickers(),
    .dependents = CWizQDzOsoby::OrgDependents(),
    .listTemplate = kTplKpObjList,
};

} // namespace

CWizQKpObj::CWizQKpObj() : CWizQPage(kKpObj) {}

void CWizQKpObj::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // Only chapters of documents that have a processor; whatever the filter held gives way.
    QString& filter = pParam->m_strFilter;
    // An assignment, so it must come before the two calls below; placed later it would wipe out
    // their terms. It also stands when the user fills in nothing.
    filter = QStringLiteral("Kp.nZpr IS NOT NULL");
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    // filter is a reference to the parameter's own string, so the person term lands behind the
    // terms the base class has just added.
    CWizQDzOsoby::AppendPersonTerm(*this, filter);
}
