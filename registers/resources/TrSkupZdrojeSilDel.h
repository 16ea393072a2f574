#pragma once

#include "registers/resources/TrSkupZdrojeSil.h"

// Deletes from the group every force resource that matches one of the other group.
class CTrSkupZdrojeSilDel : public CTrSkupZdrojeSil
{
public:
    CTrSkupZdrojeSilDel(long targetKey, QObject* callingWindow, Ask ask, Progress progress = {});

    bool Exec() override;
};
