#pragma once

#include <QString>

// The part that the forms of a processor's needs and of its service states play for the
// contract typed on them: the form names the supplier, and the form's record leads to the
// processor, whose organisation receives the contract.
class CQelSupplyForm
{
public:
    virtual ~CQelSupplyForm() = default;
    // The text of the form's supplier field.
    virtual QString GetSupplierName() const = 0;
};
