#pragma once

#include "codelists/RsZkr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"

// The list of the abbreviations of a node; Enter opens a row only in the form beside it.
class CZkrList : public CEntityList<CRsZkr, CCodeListList>
{
public:
    CZkrList();
    bool CanOpenDetail() override;
};
