#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsAnPrjSkup.h"

// The list of the measure groups of a node.
class COpaSkupList : public CEntityList<CRsAnPrjSkup, CCodeListList>
{
public:
    static constexpr int kTemplate = 1303;
    static constexpr int kReportTemplate = 1185;

    COpaSkupList();
};
