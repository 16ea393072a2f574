#pragma once

#include "product/core/CodeList.h"

// EvidPlan.TypEvidPlan: a central plan is written on a governing node, a local one on any other.
class CTypEvidPlan : public CCodeList
{
public:
    static constexpr long kCentral = 0;
    static constexpr long kLocal = 1;

    CTypEvidPlan() : CCodeList({"Ústřední", "Lokální"}) {}
};
