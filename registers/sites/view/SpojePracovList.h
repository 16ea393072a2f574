#pragma once

#include "registers/organisations/view/contacts/SpojeList.h"

// The contacts of a workplace, embedded in its form: the contact list's rows with the columns a
// workplace's contact has.
class CSpojePracovList : public CSpojeList
{
public:
    explicit CSpojePracovList(CZyrRecordset* pSet);

    void DefineColumns() override;
};
