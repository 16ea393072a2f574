#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsNomen.h"

// The list of the nomenclature items of a node.
class CNomenList : public CEntityList<CRsNomen, CCodeListList>
{
public:
    static constexpr int kTemplate = 1658;
    static constexpr int kReportTemplate = 1659;

    CNomenList();
};
