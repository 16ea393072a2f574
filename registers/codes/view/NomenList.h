#pragma once

#include "app/entity/CodeListList.h"

// The list of the nomenclature items of a node.
class CNomenList : public CCodeListList
{
public:
    static constexpr int kTemplate = 1658;
    static constexpr int kReportTemplate = 1659;

    CNomenList();
};
