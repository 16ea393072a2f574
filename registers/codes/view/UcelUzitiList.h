#pragma once

#include "app/entity/CodeListList.h"

// The list of the purposes of use of a node; a locked row of the form beside it is not deleted.
class CUcelUzitiList : public CCodeListList
{
public:
    static constexpr int kTemplate = 1427;
    static constexpr int kReportTemplate = 1428;

    CUcelUzitiList();
};
