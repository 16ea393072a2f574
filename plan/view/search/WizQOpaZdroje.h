#pragma once

#include "query/view/pages/WizQPage.h"

// The computed plans of forces and of material means needed by the measures of processors'
// plans (Kp) and by the solutions of emergency events (MuRes).
class CWizQKpOpaSily : public CWizQPage
{
public:
    CWizQKpOpaSily();
};

class CWizQMuResSily : public CWizQPage
{
public:
    CWizQMuResSily();
};

class CWizQKpOpaProstr : public CWizQPage
{
public:
    CWizQKpOpaProstr();
};

class CWizQMuResProstr : public CWizQPage
{
public:
    CWizQMuResProstr();
};
