#pragma once

#include "registers/resources/view/means/ZdrojeProstrPageForm.h"

// The page of the formatted description of a means resource's state; its first save creates the
// document and links it to the resource.
class CZdrojeProstrPopisForm : public CZdrojeProstrPageForm
{
public:
    CZdrojeProstrPopisForm();

    bool PrepareRecord(CRsAnZdrojeProstr& means) override;
};
