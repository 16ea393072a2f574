#pragma once

#include "app/entity/CodeListList.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The list of the abbreviations of a node; Enter opens a row only in the form beside it.
class CZkrList : public CCodeListList
{
public:
    CZkrList();
    bool CanOpenDetail() override;
};
