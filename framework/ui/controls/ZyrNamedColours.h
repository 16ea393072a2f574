#pragma once

#include <QColor>
#include <QString>
#include <vector>

// A named colour of the colour combos: its Windows colour value (0x00BBGGRR) and its name.
struct NamedColourEntry
{
    unsigned long colour;
    QString name;
};

// The CSS named colours grouped by family (138: without Aqua and Fuchsia, which equal Cyan and
// Magenta), the 14 basic colours a text document offers, and all 140 in alphabetical order.
const std::vector<NamedColourEntry>& ZyrNamedColoursByFamily();
const std::vector<NamedColourEntry>& ZyrBasicColours();
const std::vector<NamedColourEntry>& ZyrNamedColours();

// The Windows colour value and the screen colour, converted where a colour leaves or enters the
// database.
QColor ZyrColorFromColorref(unsigned long colour);
unsigned long ZyrColorrefFromColor(const QColor& colour);
