#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdrojeStru.h"

// The forces assigned to a mobile resource, each with its person, unit, function, organisation
// and group; other resources under the mobile resource are not shown.
class CMobilSilyList : public CEntityList<CRsAnZdrojeStruMobilySily>
{
public:
    using CEntityList::CEntityList;

    bool AcceptRecord(CRsAnZdrojeStruMobilySily& links) override;
    void DefineColumns() override;
};
