#pragma once

#include "measures/structure/TrRelaChange.h"

// The relation changes of one marked pair of the project tree, each a command of its own.

// Sets the second object in series after the first.
class CTrRelaChangeSerial : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};

// Gives both objects the same start.
class CTrRelaChangeBegin : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};

// Gives both objects the same end.
class CTrRelaChangeEnd : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};

// Removes the relations between the two objects.
class CTrRelaChangeSelectNo : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};
