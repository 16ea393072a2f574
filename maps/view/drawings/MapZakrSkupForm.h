#pragma once

#include "mapengine/drawings/RsMapZakrSkup.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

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
