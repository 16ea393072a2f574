#pragma once

#include "product/core/RsSoub.h"
#include "product/entity/bases/EntityList.h"

// Every stored file with its name and who last changed it and when. It opens no form and adds no
// rows: a delete of a file that a record still keeps is refused by the database.
class CSpravceSoubList : public CEntityList<CRsSoub>
{
public:
    void DefineColumns() override;
};
