#pragma once

#include "maps/engine/drawings/RsMapZakrSkup.h"
#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"

// A drawing group: its name, and the list of its drawings (9089).
class CMapZakrSkupForm : public CEntityForm<CRsMapZakrSkup, CCodeListForm>
{
public:
    CMapZakrSkupForm();

    bool OnCommand(int nId, qintptr argument) override;
    // The drawing list of the saved group; nothing for a new one.
    void OnShowGroupDrawings();
};

// The same form started on a new group.
class CMapZakrSkupFormAdd : public CMapZakrSkupForm
{
public:
    CMapZakrSkupFormAdd() { SetAddForm(true); }
};
