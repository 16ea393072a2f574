#pragma once

#include "query/view/pages/WizQPage.h"

// The needs of material means of processors' plans.
class CWizQKpPotreby : public CWizQPage
{
public:
    CWizQKpPotreby();

protected:
    // The stocks page: the same criteria with its own dialog, header and list.
    explicit CWizQKpPotreby(const SWizQPageDecl& decl);
};

// The stocks of material means: the needs page with another list.
class CWizQKpZasoby : public CWizQKpPotreby
{
public:
    CWizQKpZasoby();
};

// The needs of services of processors' plans.
class CWizQKpSluzbyStav : public CWizQPage
{
public:
    CWizQKpSluzbyStav();
};
