#pragma once

// The risk module's commands. An id is named after what it carries out.

// Commands of the list of threats, which the shell's toolbars and menus carry.
inline constexpr int kCmdRecountAll = 6398;

// The node form's recalculation of the impacts and evaluation of the risks of its node, which the shell routes.
inline constexpr int kCmdRecalcNodeImpacts = 6398;
inline constexpr int kCmdEvaluateNodeRisks = 8744;
