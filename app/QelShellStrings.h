#pragma once

#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelTemplateRow.h"

#include <QString>

// The shell's messages (string resources with the system's ids, and texts of its own).
inline constexpr int kStrNoTemplate = 20309;
inline constexpr int kStrCodeListPrefix = 20310;
inline constexpr int kStrNoRightToEmpty = 20900;
inline constexpr int kStrHelpNotInstalled = 20901;
inline constexpr int kStrViewNotBuilt = 20902;
inline constexpr int kStrNotForZuka = 20904;
inline constexpr int kStrSearchNotBuilt = 20905;
inline constexpr int kStrPdfNotOpened = 20906;
inline constexpr int kStrUnnamedViewNotBuilt = 20907;
inline constexpr int kStrNoFrameResources = 61700;

// The shell's strings and the templates' strings join the string table: the shell's entry point adds them.
void QelAddShellStrings();
QString QelShellString(int nId);
QString QelShellFormat(int nId, const QString& arg1, const QString& arg2 = QString());

// One line of the template's string; empty when the template has none or the line is missing.
QString QelTemplateString(int nTemplateId, int nLine);
