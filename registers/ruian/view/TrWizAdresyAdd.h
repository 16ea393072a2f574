#pragma once

#include "registers/ruian/view/TrWizAdresy.h"

// The address points' import on a folder given on the command line; without one the wizard asks.
class CTrWizAdresyAdd : public CTrWizAdresy
{
public:
    explicit CTrWizAdresyAdd(const QString& folder, QObject* callingWindow = nullptr);
};
