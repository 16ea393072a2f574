#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsRezorty.h"

// The list of the departments of a node; a locked row of the form beside it is not deleted.
class CRezortyList : public CEntityList<CRsRezorty, CCodeListList>
{
public:
    static constexpr int kTemplate = 1301;
    static constexpr int kReportTemplate = 1302;

    CRezortyList();
};
