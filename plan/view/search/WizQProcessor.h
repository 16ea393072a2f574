#pragma once

#include "query/view/pages/WizQPage.h"

// The node, the processor's organisation and the processor of the search pages of processors'
// plans: the three combos over one processor buffer, each narrowing the next.
class CWizQProcessor
{
public:
    // The node combo (on the processor's organisation), the organisation combo of the field class
    // and caption given, and the processor combo.
    static std::vector<CZyrControlDecl> Controls(const char* orgLabel, CZyrFieldFactory orgField);
    static SWizQBuffer Buffer();
    static std::vector<SWizQLink> Links();
    // The node term on the column; the exact terms of the organisation and the processor.
    static SWizQCriterion NodeCriterion(const char* column);
    static std::vector<SWizQCriterion> Criteria();
};
