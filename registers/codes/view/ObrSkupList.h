#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsObrSkup.h"

// The list of the image groups of a node.
class CObrSkupList : public CEntityList<CRsObrSkup, CCodeListList>
{
public:
    static constexpr int kTemplate = 1503;
    static constexpr int kReportTemplate = 1510;

    CObrSkupList();
};
