#pragma once

#include "query/view/pages/WizQPage.h"

// The map-profile search page: name, identifier and note of a profile.
class CWizQMapPodkl : public CWizQPage
{
public:
    CWizQMapPodkl();
};

// The node-only search pages of the groups of map objects and of map drawings.
class CWizQShpSkup : public CWizQPage
{
public:
    CWizQShpSkup();
};

class CWizQMapZakrSkup : public CWizQPage
{
public:
    CWizQMapZakrSkup();
};

// Enters the pages into the search sheet.
void QelRegisterMapsSearchPages();
