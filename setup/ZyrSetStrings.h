#pragma once

#include <QString>

// The installer's own texts, each named once by its id.
constexpr int kIdsSetTitle = 50;
constexpr int kIdsSetSubtitle = 51;
constexpr int kIdsSetIntroCaption = 52;
constexpr int kIdsSetPathCaption = 53;
constexpr int kIdsSetFinishCaption = 54;
constexpr int kIdsSetDataFolder = 55;
constexpr int kIdsSetVersionNumber = 56;
constexpr int kIdsSetErrorCaption = 80;
constexpr int kIdsSetProgressCaption = 90;
constexpr int kIdsSetAppTitle = 57344;

// The text of the id. The data folder is the user's XDG data folder, ending with "/".
QString ZyrSetString(int id);
// The dotted version this build installs ("8.30").
QString ZyrSetVersion();
