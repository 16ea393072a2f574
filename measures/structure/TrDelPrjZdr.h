#pragma once

#include "measures/structure/TrMeasureTreeCommand.h"

// Removes every resource requirement of the own tasks of a measure's tree.
class CTrDelPrjZdr : public CTrMeasureTreeCommand
{
public:
    CTrDelPrjZdr(long mainKey, QObject* callingWindow);

protected:
    void Change() override;
};
