#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsDruhZasob.h"

// The list of the kinds of stock of a node; a locked row of the form beside it is not deleted.
class CDruhZasobList : public CEntityList<CRsDruhZasob, CCodeListList>
{
public:
    static constexpr int kTemplate = 1036;
    static constexpr int kReportTemplate = 1037;

    CDruhZasobList();
};
