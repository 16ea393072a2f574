#pragma once

#include "framework/ui/ZyrFormBuilder.h"

#include <initializer_list>
#include <vector>

// The parts of a stock form's control table in order, as one table: the store and card forms are
// made of shared parts.
inline std::vector<CZyrControlDecl> StockJoinedControls(std::initializer_list<std::vector<CZyrControlDecl>> parts)
{
    std::vector<CZyrControlDecl> controls;
    for (const std::vector<CZyrControlDecl>& part : parts)
        controls.insert(controls.end(), part.begin(), part.end());
    return controls;
}
