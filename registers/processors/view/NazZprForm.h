#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

// The one-line strip above the lists and trees of one processor or solver: its name and its
// organisation's, read only. Opened for a context owner it shows that one, else the first of the
// caller's filter.
template <typename Rs> class COwnerHeaderForm : public CEntityForm<Rs>
{
public:
    COwnerHeaderForm(int nFieldId, const char* label);

    bool PrepareRecord(Rs& owner) override;
};

// The header of a processor's lists.
class CNazZprForm : public COwnerHeaderForm<CRsZpr>
{
public:
    CNazZprForm();
};

// The header of a solver's lists.
class CNazResForm : public COwnerHeaderForm<CRsRes>
{
public:
    CNazResForm();
};
