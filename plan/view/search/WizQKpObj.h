#pragma once

#include "registers/persons/view/search/WizQDzOsoby.h"

// The chapters search page: chapters of documents that have a processor, by the document, the
// chapter, its measure and the organisations, units, functions and persons it names.
class CWizQKpObj : public CWizQPage
{
public:
    CWizQKpObj();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};
