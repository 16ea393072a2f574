#pragma once

#include "measures/structure/TrMeasureTreeCommand.h"

// Switches every requirement of a measure's own tasks that names a resource of another node to
// the own node's resource of that kind and identifier, copying the resource into the own node
// when it has none.
class CTrTakePrjZdr : public CTrMeasureTreeCommand
{
public:
    CTrTakePrjZdr(long mainKey, QObject* callingWindow);
    // A step of the parent command, inside its transaction.
    CTrTakePrjZdr(long mainKey, CZyrTransaction* parent);

protected:
    void Change() override;

private:
    void TakeEdgeResources(long edge);
    // The own node's resource standing for the given one; the key itself when it is own or missing.
    long TakeResource(long resource);
    long CopyResourceToOwnNode(long resource);
};
