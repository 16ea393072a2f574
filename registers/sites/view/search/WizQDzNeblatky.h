#pragma once

#include "query/view/pages/WizQPage.h"

// The hazardous substances search page: by name, UN code and class.
class CWizQDzNeblatky : public CWizQPage
{
public:
    CWizQDzNeblatky();
};

// Enters the register's search pages into the search sheet.
void QelRegisterSitesSearchPages();
