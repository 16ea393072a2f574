#pragma once

#include "exchange/transfer/TrWizPrenChoice.h"

// The transfer wizard as its pages leave a choice: Finish with the choice, the node's key file kept.
class CChosenWizard : public CTrWizPrenSheet
{
public:
    explicit CChosenWizard(CTrWizPrenChoice choice) : m_choice(std::move(choice)) {}
    bool Run(CTrWizPrenChoice& choice) override
    {
        const QString keyFile = choice.privateKeyFile;
        choice = m_choice;
        choice.privateKeyFile = keyFile;
        return true;
    }

private:
    CTrWizPrenChoice m_choice;
};
