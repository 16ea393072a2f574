#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnHranyPoz.h"

// What the requirement lists of the task form share: the rows of one resource kind, and a delete
// after which the task form tells the windows that opened it.
class CPozList : public CEntityList<CRsAnHranyPoz>
{
public:
    using CEntityList::CEntityList;

protected:
    // Joins the requirement's task and resource and keeps the rows whose resource is of the kind.
    bool AcceptKind(CRsAnHranyPoz& requirements, long nKodTypu);
    // The list base's delete; once the row is gone, the form that embeds the list notifies its callers.
    bool DeleteAndNotify();
};
