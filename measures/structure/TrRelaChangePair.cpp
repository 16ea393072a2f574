/*
 * Each Exec hands its relation to RunPair, which returns nothing, so true means only that the call
 * came back.
 */
#include "measures/structure/TrRelaChangePair.h"

bool CTrRelaChangeSerial::Exec()
{
    RunPair(ERelation::Serial);
    return true;
}

bool CTrRelaChangeBegin::Exec()
{
    RunPair(ERelation::SameStart);
    return true;
}

bool CTrRelaChangeEnd::Exec()
{
    RunPair(ERelation::SameEnd);
    return true;
}

bool CTrRelaChangeSelectNo::Exec()
{
    RunPair(ERelation::Remove);
    return true;
}
