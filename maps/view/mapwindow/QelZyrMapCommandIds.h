#pragma once

// The commands of the application's map window.
inline constexpr int kCmdMapAutoRedraw = 3535;
inline constexpr int kCmdMapReloadPositions = 3536;
inline constexpr int kCmdMapSetScale = 3537;
inline constexpr int kCmdMapHidePositions = 3543;
inline constexpr int kCmdMapShowPositions = 3544;
inline constexpr int kCmdMapHideDataObjects = 3552;
