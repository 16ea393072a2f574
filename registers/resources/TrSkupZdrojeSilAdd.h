#pragma once

#include "registers/resources/TrSkupZdrojeSil.h"

// Copies into the group every force resource of the other group that it does not have yet, numbered
// after the group's last one and named after its new identifier.
class CTrSkupZdrojeSilAdd : public CTrSkupZdrojeSil
{
public:
    CTrSkupZdrojeSilAdd(long targetKey, QObject* callingWindow, Ask ask, Progress progress = {});

    // The other group, and the group's greatest order.
    bool DoPrepare() override;
    bool Exec() override;

private:
    // The copy of the source resource with the key into the group.
    void Copy(long sourceKey);

    long m_nOrder = -1;
    // The identifier given to the run's previous copy, which the next one numbers on from.
    QString m_strLastIdentifier;
};
