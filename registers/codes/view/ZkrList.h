#pragma once

#include "app/entity/CodeListList.h"
#include "app/entity/EntityList.h"
#include "registers/codes/RsZkr.h"

// The list of the abbreviations of a node; Enter opens a row only in the form beside it.
class CZkrList : public CEntityList<CRsZkr, CCodeListList>
{
public:
    static constexpr int kTemplate = 1535;
    static constexpr int kReportTemplate = 1536;

    CZkrList();
    bool CanOpenDetail() override;
};
