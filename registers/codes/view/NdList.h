#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsNd.h"

// The list of the essential supplies of a node with their departments; a locked row of the form
// beside it is not deleted.
class CNdList : public CEntityList<CRsNd, CCodeListList>
{
public:
    static constexpr int kTemplate = 1157;
    static constexpr int kReportTemplate = 1159;

    CNdList();
};
