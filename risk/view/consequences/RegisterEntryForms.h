#pragma once

#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"

// The forms of the consequence and the cause registers. Each opens the threats that have the
// shown entry (8619), and the threats where the entry of the same name in the other register
// stands on the other side (8620).

class CDusledkyForm : public CEntityForm<CRsDusledky, CCodeListForm>
{
public:
    CDusledkyForm();

    bool PrepareRecord(CRsDusledky& consequence) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened for a new consequence.
class CDusledkyFormAdd : public CDusledkyForm
{
public:
    CDusledkyFormAdd();
};

class CPricinyForm : public CEntityForm<CRsPriciny, CCodeListForm>
{
public:
    CPricinyForm();

    bool PrepareRecord(CRsPriciny& cause) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened for a new cause.
class CPricinyFormAdd : public CPricinyForm
{
public:
    CPricinyFormAdd();
};
