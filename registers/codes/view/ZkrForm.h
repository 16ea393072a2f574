#pragma once

#include "app/entity/CodeListForm.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of an abbreviation and its meaning.
class CZkrForm : public CCodeListForm
{
public:
    static constexpr int kIdeZkr = 6574;
    static constexpr int kNazZkr = 7460;

    CZkrForm();
};
