/*
 * Describes a three-step choice of node, organisation and processor as tables which a search page
 * puts into its own declaration; no query is run here. The control ids hold the tables together:
 * the ids declared as controls return in the buffer, as the ends of the links and in the criteria,
 * so a change to one table has to be followed in the others.
 */
#include "plan/view/search/WizQProcessor.h"

#include "plan/view/ChainCb.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

std::vector<CZyrControlDecl> CWizQProcessor::Controls(const char* orgLabel, CZyrFieldFactory orgField)
{
    return {{.id = kNodeControl, .field = QelField<QS::NazUzlu>, .column = "Org.nUzlu", .label = "Název uzlu:"},
            {.id = kNazOrgZpr, .field = orgField, .column = "Org.NazOrg", .label = orgLabel},
            {.id = kNazZpr, .field = QelField<QS::NazZpr>, .column = "NazZpr", .label = "Název zpracovatele:"}};
}

SWizQBuffer CWizQProcessor::Buffer()
{
    return {.create = QelListOf<CRsZpr>,
            .controls = {kNodeControl, kNazOrgZpr, kNazZpr},
            .prepare = [](CZyrRecordset& buffer) {
                // The cast relies on create above making a CRsZpr; change the two together.
                auto* processor = static_cast<CRsZpr*>(&buffer);
                processor->Initialize();
                processor->m_pOrg->SetUsed();
                // The node combo shows the organisation's node: a new search row names none.
                processor->m_pOrg->SetNodeOwned(false);
            }};
}

std::vector<SWizQLink> CWizQProcessor::Links()
{
    // The node is linked to the processor directly too, not only by way of the organisation.
    return {{kNodeControl, kNazOrgZpr}, {kNodeControl, kNazZpr}, {kNazOrgZpr, kNazZpr}};
}

SWizQCriterion CWizQProcessor::NodeCriterion(const char* column)
{
    return {.control = kNodeControl, .form = EWizQForm::Node, .column = column};
}

std::vector<SWizQCriterion> CWizQProcessor::Criteria()
{
    return {{.control = kNazOrgZpr, .form = EWizQForm::Exact, .column = "Org.NazOrg"},
            {.control = kNazZpr, .form = EWizQForm::Exact, .column = "Zpr.NazZpr"}};
}
