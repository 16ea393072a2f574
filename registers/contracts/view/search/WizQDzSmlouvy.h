#pragma once

#include "query/view/pages/WizQPage.h"

// The contracts search page: the responsible person and the organisation are matched through
// either side of the contract.
class CWizQDzSmlouvy : public CWizQPage
{
public:
    CWizQDzSmlouvy();
};

// The kinds of activity: category and section are patterns as the user types them.
class CWizQDzCinnosti : public CWizQPage
{
public:
    CWizQDzCinnosti();
};

// Enters the register's search pages into the search sheet.
void QelRegisterContractsSearchPages();
