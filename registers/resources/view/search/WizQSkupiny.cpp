/*
 * Searches groups either by one picked from a list or by a typed identifier. The picker copies
 * both identifier and name into the page, and a later edit of the identifier drops the name
 * through the dependents entry. BuildQueryCondition relies on that: a name still present means the
 * pick is still valid.
 */
#include "registers/resources/view/search/WizQSkupiny.h"

#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "query/view/QueryControlIds.h"
#include "query/view/pages/KodPrehledu.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

namespace {

using F = EWizQForm;

// Shared by the page and its picker, so the picker offers groups from the same node scope that the
// search will use.
const SWizQCriterion kNode{.control = kNodeControl, .form = F::Node, .column = "Skupiny.nUzlu = "};

const SWizQPageDecl kSkupiny{
    .dialogId = 8511,
    .subtitleId = 1348,
    .controls = {CWizQPage::NodeControl(),
                 {.id = kIdeSkupiny, .field = ZyrEditField, .label = "Skupina kriz.řízení:"},
                 {.id = kPickSkupiny, .field = QelPushButtonField, .label = "..."},
                 {.id = kNazSkupiny, .field = ZyrReadOnlyField},
                 {.id = kOverview, .field = KodPrehleduField, .label = "Výběr přehledu:"}},
    .buffers = {CWizQPage::NodeBuffer()},
    .criteria = {kNode},
    .pickers = {{.command = kPickSkupiny,
                 .templateId = kTplSkupinyList,
                 .edit = kIdeSkupiny,
                 .sort = "Skupiny.IdeSkupiny",
                 .terms = {kNode, {.control = kIdeSkupiny, .form = F::PrefixUpper, .column = "Skupiny.IdeSkupiny"}},
                 .copies = {{kIdeSkupiny, "IdeSkupiny"}, {kNazSkupiny, "NazSkupiny"}}}},
    // A typed identifier is no longer the picked group.
    .dependents = {{kIdeSkupiny, kNazSkupiny}},
    .listTemplate = kTplSkupinyList,
    .overviewTemplates = {{CKodPrehledu::kGroupContacts, kTplSkupinyZdrojesilyspojeList}},
    .overviewDialog = 8511,
};

} // namespace

CWizQSkupiny::CWizQSkupiny() : CWizQPage(kSkupiny) {}

void CWizQSkupiny::BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode)
{
    // The base fills the filter first; the group's term is then appended to it.
    CWizQPage::BuildQueryCondition(pParam, bWithNode);
    // Typing KS1 leaves the name empty and finds KS1 as well as KS10 by prefix; picking KS1 fills
    // the name and the search goes by that name alone. With both fields empty no group term is
    // added.
    const QString name = GetValue(kNazSkupiny);
    const QString identifier = GetValue(kIdeSkupiny);
    if (!name.isEmpty())
        CWizQTerms::Append(pParam->m_strFilter, CWizQTerms::Term(F::Exact, "Skupiny.NazSkupiny", name));
    else if (!identifier.isEmpty())
        CWizQTerms::Append(pParam->m_strFilter, CWizQTerms::Term(F::PrefixUpper, "Skupiny.IdeSkupiny", identifier));
}
