#pragma once

#include "measures/RsOpa.h"
#include "product/entity/bases/EntityList.h"

// The feasibility variants (1200 under the processor form): the variants of the context
// processor, or of what the node scope admits, by identifier. A variant opens with its own
// processor in the context.
class COpaProList : public CEntityList<CRsOpaPro>
{
public:
    COpaProList();

    bool AcceptRecord(CRsOpaPro& variants) override;
    void DefineColumns() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
};
