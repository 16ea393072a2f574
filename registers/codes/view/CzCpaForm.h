#pragma once

#include "app/entity/CodeListForm.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

// The form of a CZ-CPA class: classes come from an import, so they are neither added nor changed
// here, and deleted only once cancelled.
class CCzCpaForm : public CCodeListForm
{
public:
    static constexpr int kIdeCzCpa = 8704;
    static constexpr int kNazCzCpa = 8706;
    static constexpr int kJeZruseno = 6828;

    CCzCpaForm();
    bool CanAddNew() override;
};
