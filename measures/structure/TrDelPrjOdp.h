#pragma once

#include "measures/structure/TrMeasureTreeCommand.h"

// Clears the responsible function and person of every own project of a measure's tree.
class CTrDelPrjOdp : public CTrMeasureTreeCommand
{
public:
    CTrDelPrjOdp(long mainKey, QObject* callingWindow);

protected:
    void Change() override;

private:
    void ClearResponsibility(long project);
};
