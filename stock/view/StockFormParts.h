#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <initializer_list>
#include <utility>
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

// The controls placed in the group box.
inline std::vector<CZyrControlDecl> StockInGroup(int group, std::vector<CZyrControlDecl> controls)
{
    for (CZyrControlDecl& control : controls)
        control.group = group;
    return controls;
}

// Command buttons of a stock form in one row below its tabs and boxes, each sending its own id,
// following the form's bottom. The form shows them as its record's state asks; hidden, each keeps its place, so that
// the form opens with room for the row its saved record shows.
inline std::vector<CZyrControlDecl> StockButtonRow(const std::vector<std::pair<int, const char*>>& buttons)
{
    std::vector<CZyrControlDecl> row;
    for (const auto& [id, label] : buttons)
        row.push_back({.id = id,
                       .field = ZyrStateButtonField,
                       .label = label,
                       .tab = kZyrBelowTabs,
                       .row = row.empty() ? 0 : buttons.front().first,
                       .resize = EZyrResize::BottomMove});
    return row;
}
