#pragma once

#include "app/ShellTemplateIds.h"
#include "product/core/RsUziv.h"
#include "product/entity/bases/EntityList.h"

// The list of users ("Správa uživatelů"): login name, active flag and rights; Enter opens the
// user's form, New the form for a new user. Only an administrator adds or deletes.
class CUzivList : public CEntityList<CRsUziv>
{
public:
    CUzivList();
    void DefineColumns() override;
    bool CanDelete() override;
    bool CanAddNew() override;
};
