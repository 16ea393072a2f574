#pragma once

#include "query/view/pages/WizQPage.h"

// The search pages of the small code lists and catalogues: necessary supplies, the CZ-CPA
// classification, units of measure and pictures.
class CWizQDzNd : public CWizQPage
{
public:
    CWizQDzNd();
};

class CWizQDzCzCpa : public CWizQPage
{
public:
    CWizQDzCzCpa();
};

class CWizQDzMJ : public CWizQPage
{
public:
    CWizQDzMJ();
};

class CWizQDzObr : public CWizQPage
{
public:
    CWizQDzObr();
};
