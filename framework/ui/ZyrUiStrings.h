#pragma once

#include "framework/data/ZyrStrings.h"

#include <QHash>
#include <QString>
#include <span>

// The user-interface framework's messages (string resources with the system's ids) and the
// caption strings that lists and forms name by id.
inline constexpr int kStrFixedAfterSave = 20301;
inline constexpr int kStrDeleteTreeNode = 20303;
inline constexpr int kStrDeleteListRow = 20304;
inline constexpr int kStrDeleteFormRecord = 20305;
inline constexpr int kStrSaveFirst = 20312;
inline constexpr int kStrBadDate = 20314;
inline constexpr int kStrBadValue = 20316;
inline constexpr int kStrGreaterThanZero = 20318;
inline constexpr int kStrAlreadyExists = 20322;
inline constexpr int kStrLastColumn = 20330;
inline constexpr int kStrColumnNotHideable = 20332;
inline constexpr int kStrBadDuration = 20358;
inline constexpr int kStrMinLength = 20365;
inline constexpr int kStrSaveBeforeClose = 20366;
inline constexpr int kStrForeignNodeRows = 20370;
inline constexpr int kStrWholeNumberOnly = 20371;
inline constexpr int kStrWholeNumberOnlyNoCaption = 20372;
inline constexpr int kStrTooLongField = 20373;
inline constexpr int kStrDeleteSelectedRows = 20523;
inline constexpr int kStrInternalError = 61704;
inline constexpr int kStrTooLong = 61716;
inline constexpr int kStrBadDateNoCaption = 20315;
inline constexpr int kStrBadValueNoCaption = 20317;
inline constexpr int kStrNotSelectable = 20320;
inline constexpr int kStrBadDurationNoCaption = 20359;
inline constexpr int kStrAddedToCodeList = 20360;
inline constexpr int kStrBadTime = 20361;
inline constexpr int kStrBadTimeNoCaption = 20362;
inline constexpr int kStrNotInCodeList = 20526;
inline constexpr int kStrParseIntRange = 61714;
inline constexpr int kStrParseRealRange = 61715;
inline constexpr int kStrChooseOption = 61717;
// The format bar, the paragraph dialog, the measurement units of their fields and the list dialog's question.
inline constexpr int kStrBadNumber = 20342;
inline constexpr int kStrSizeRange = 20343;
inline constexpr int kStrFormatting = 20344; // the format bar's title and its menu's
inline constexpr int kStrBadMeasurement = 20345;
inline constexpr int kStrMeasurementRange = 20346;
inline constexpr int kStrAlignLeft = 20347;
inline constexpr int kStrAlignRight = 20348;
inline constexpr int kStrAlignCentre = 20349;
inline constexpr int kStrUnitInchMark = 20350;
inline constexpr int kStrUnitIn = 20351;
inline constexpr int kStrUnitInch = 20352;
inline constexpr int kStrUnitInches = 20353;
inline constexpr int kStrUnitCm = 20354;
inline constexpr int kStrUnitPt = 20355;
inline constexpr int kStrUnitPi = 20356;
inline constexpr int kStrSaveEntered = 20367;

// The text of a string resource: the framework's table, the tables added by the product, then
// the data layer's table; empty for an unknown id.
QString ZyrUiString(int nId);
// The ids of every table ZyrUiString reads, for checks that read every message.
QList<int> ZyrUiStringIds();
// The text with %1 and %2 replaced in one pass, so that a "%2" inside the first argument stays.
QString ZyrUiFormatString(int nId, const QString& arg1, const QString& arg2 = QString());

// Adds string resources of the product (caption strings of lists and forms). Each id has one text: an id that
// the framework or another registration has already throws, naming both registrants.
void ZyrAddStrings(const QHash<int, QString>& strings);

// One row of a string table: the id that declarations carry and its Czech text.
struct SZyrStringRow
{
    int nId;
    const char* text;
};

// Adds a module's string table at start, as ZyrAddStrings does.
void ZyrAddStringTable(std::span<const SZyrStringRow> rows);
