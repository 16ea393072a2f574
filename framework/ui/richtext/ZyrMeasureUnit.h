#pragma once

#include <QString>

// The units in which indents are shown and typed: twips per unit and the abbreviation. Entries
// 4 to 6 only let parsing accept the other spellings of inches.
struct CZyrMeasureUnit
{
    int m_nTwipsPerUnit;
    int m_nAbbrevId;
    bool m_bSpaceAbbrev;

    QString GetAbbrev() const;

    // The table of seven entries; index 1 (centimetres) is the program's default unit.
    static const CZyrMeasureUnit* Table();
    static int Count();
    static int GetCurrent();
    static void SetCurrent(int nIndex);
};

// A measurement as the user typed it (a number and an optional unit, the current one when it is
// missing) in twips; false for a text that is not one.
bool ZyrParseMeasurement(const QString& text, int& twips);
// Twips in the current unit with the decimals and its abbreviation.
QString ZyrPrintTwips(int twips, int nDecimals = 2);
