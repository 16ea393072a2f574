#pragma once

#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"
#include "registers/codes/RsZkr.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the abbreviations of a node; Enter opens a row only in the form beside it.
class CZkrList : public CEntityList<CRsZkr, CCodeListList>
{
public:
    CZkrList();
    bool CanOpenDetail() override;
};
