#pragma once

#include "measures/structure/TrRelaChange.h"

// The relation changes of one procedure or one task.

// Removes every relation of a procedure and of all its sub-procedures: each task then spans its
// own procedure. Linked measures keep their networks: they belong to other measures.
class CTrRelaChangeOneNo : public CTrRelaChange
{
public:
    explicit CTrRelaChangeOneNo(long procedure, QObject* window = nullptr);
    bool Exec() override;
};

// Removes the external links at the nodes of one task (the procedure is the task's own).
class CTrRelaChangeSelectNoHrana : public CTrRelaChange
{
public:
    CTrRelaChangeSelectNoHrana(CZyrTransaction* caller, long procedure, long edge);
    bool Exec() override;
};

// Releases one task from its place, its neighbours joined, and puts it into the target
// procedure when one is given; then drops the links straight across its procedure.
class CTrRelaChangeFreeHranaLevel : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};

// Removes the internal links that run into a procedure's start node or out of its end node.
class CTrRelaChangeFreePrjOrd : public CTrRelaChange
{
public:
    using CTrRelaChange::CTrRelaChange;
    bool Exec() override;
};
