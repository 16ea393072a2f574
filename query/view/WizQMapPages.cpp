#include "query/view/WizQMapPages.h"

const SWizQPageDecl& WizQPendingDecl()
{
    static const SWizQPageDecl decl{.mapCapable = true};
    return decl;
}
