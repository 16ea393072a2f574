#pragma once

// The map view's commands, as its tool bars and the string table carry them.
inline constexpr int kCmdMapFirst = 25800;
inline constexpr int kCmdMapBasic = 25801;
inline constexpr int kCmdMapZoomRect = 25802;
inline constexpr int kCmdMapZoomIn = 25803;
inline constexpr int kCmdMapZoomOut = 25804;
inline constexpr int kCmdMapFullExtent = 25805;
inline constexpr int kCmdMapStepLeft = 25806;
inline constexpr int kCmdMapStepRight = 25807;
inline constexpr int kCmdMapStepUp = 25808;
inline constexpr int kCmdMapStepDown = 25809;
inline constexpr int kCmdMapPageLeft = 25810;
inline constexpr int kCmdMapPageRight = 25811;
inline constexpr int kCmdMapPageUp = 25812;
inline constexpr int kCmdMapPageDown = 25813;
inline constexpr int kCmdMapAddFile = 25814;
inline constexpr int kCmdMapQuery = 25815;
inline constexpr int kCmdMapInsertPoint = 25816;
inline constexpr int kCmdMapInsertSegment = 25817;
inline constexpr int kCmdMapInsertArea = 25819;
inline constexpr int kCmdMapInsertEllipse = 25820;
inline constexpr int kCmdMapLast = 25850;

// The step commands 25806-25809 and the page commands 25810-25813 go left, right, up and down.
inline constexpr bool IsMapPanCommand(int id)
{
    return id >= kCmdMapStepLeft && id <= kCmdMapPageDown;
}

// The cursors of the tool modes.
inline constexpr int kCurMapZoomIn = 25400;
inline constexpr int kCurMapPan = 25401;
inline constexpr int kCurMapQuery = 25402;
inline constexpr int kCurMapZoomOut = 25403;
inline constexpr int kCurMapZoomRect = 25404;
inline constexpr int kCurMapInsertPoint = 25406;
inline constexpr int kCurMapInsertSegment = 25407;
inline constexpr int kCurMapInsertArea = 25409;
inline constexpr int kCurMapInsertEllipse = 25410;

// The tool bars of the map frame and the scale dialog with its combo box.
inline constexpr int kToolBarMapMain = 25000;
inline constexpr int kToolBarMapStep = 25002;
inline constexpr int kToolBarMapPage = 25003;
inline constexpr int kToolBarMapInsert = 25006;
inline constexpr int kDlgMapMeasure = 25010;
inline constexpr int kIdcMapMeasureScale = 25405;
