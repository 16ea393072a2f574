#pragma once

#include "product/core/CodeList.h"

// EvidPlanProstr.TypMat: which reserve a planned means belongs to. The ampersand is part of the text.
class CTypMat : public CCodeList
{
public:
    CTypMat() : CCodeList({"PZ&ZHP", "QMT"}) {}
};
