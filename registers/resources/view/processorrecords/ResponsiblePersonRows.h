#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <vector>

// The ids of a form's rows of the processor's responsible person.
struct SPersonRowIds
{
    int surname;
    int identifier;
    int pick;
    int more;
};

// Where the person's identifier stands: in the surname's row before its buttons, or in a row of
// its own after them.
enum class EPersonIdentifier
{
    BesideSurname,
    OwnRow,
};

// The processor's responsible person in the group box: the surname in the form's own field class,
// the person's identifier, the "..." picker and the "O osobě více" button.
std::vector<CZyrControlDecl> ResponsiblePersonRows(int nGroup, const SPersonRowIds& ids, CZyrFieldFactory surnameField,
                                                   EPersonIdentifier place);
