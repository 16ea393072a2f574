#pragma once

// The project tree frame's menu and its accelerator table are named there, with the other frames' menus.
#include "product/core/ids/QelMenuIds.h"

// Commands of the project tree: plans, the link check and the relation changes over marked items.
inline constexpr int kCmdComputePlans = 20494;
inline constexpr int kCmdShowEventPlan = 20495;
inline constexpr int kCmdShowTaskPlan = 20496;
inline constexpr int kCmdShowResourcePlan = 20497;
inline constexpr int kCmdShowProcedurePlan = 20498;
inline constexpr int kCmdCheckLinks = 20499;
inline constexpr int kCmdSetMarkedSerial = 20500;
inline constexpr int kCmdSetMarkedSameStart = 20501;
inline constexpr int kCmdSetMarkedSameEnd = 20502;
inline constexpr int kCmdShowLinkOverview = 20503;
inline constexpr int kCmdRemoveMarkedLinks = 20506;
inline constexpr int kCmdRemoveProjectLinks = 20507;
inline constexpr int kCmdShowMeansPlan = 20512;
inline constexpr int kCmdShowForcePlan = 20513;
inline constexpr int kCmdShowMeansBalance = 20519;
inline constexpr int kCmdShowForceBalance = 20520;
