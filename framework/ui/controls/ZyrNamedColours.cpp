/*
 * Builds the colour tables from lists of names and converts between QColor and the Windows colour
 * value. Table takes each colour from QColor, so the lists hold names and no values. FamilyNames
 * feeds both the family table and, with two names added and sorted, the alphabetical one; the
 * basic table has a list of its own. Each table is a function-local static, built at the first
 * call and handed out by reference afterwards.
 */
#include "framework/ui/controls/ZyrNamedColours.h"

#include <QStringList>
#include <algorithm>

namespace {

// Entries keep the order and the spelling of the names. A name that QColor does not know gives an
// invalid colour, whose parts read 0, so it would enter the table as black and not be left out.
std::vector<NamedColourEntry> Table(const QStringList& names)
{
    std::vector<NamedColourEntry> table;
    table.reserve(size_t(names.size()));
    // The CSS names are the SVG colour keywords that the colour class knows.
    for (const QString& name : names)
        table.push_back({ZyrColorrefFromColor(QColor::fromString(name.toLower())), name});
    return table;
}

// The order here is the order of the family table. Aqua and Fuchsia must stay out, because
// ZyrNamedColours appends them and would list them twice.
const QStringList& FamilyNames()
{
    static const QStringList names = {
        "Black",
        "DarkSlateGray",
        "SlateGray",
        "LightSlateGray",
        "DimGray",
        "Gray",
        "DarkGray",
        "Silver",
        "LightGrey",
        "Gainsboro",
        "Lavender",
        "MidnightBlue",
        "Navy",
        "DarkBlue",
        "Indigo",
        "DarkSlateBlue",
        "SlateBlue",
        "MediumSlateBlue",
        "MediumBlue",
        "Blue",
        "RoyalBlue",
        "SteelBlue",
        "CornflowerBlue",
        "DodgerBlue",
        "DeepSkyBlue",
        "LightSteelBlue",
        "SkyBlue",
        "LightSkyBlue",
        "LightBlue",
        "PowderBlue",
        "Purple",
        "DarkMagenta",
        "BlueViolet",
        "DarkViolet",
        "DarkOrchid",
        "MediumPurple",
        "MediumOrchid",
        "Magenta",
        "Orchid",
        "Violet",
        "Plum",
        "Thistle",
        "DarkGreen",
        "DarkOliveGreen",
        "Olive",
        "OliveDrab",
        "Green",
        "ForestGreen",
        "SeaGreen",
        "DarkSeaGreen",
        "MediumSeaGreen",
        "LimeGreen",
        "YellowGreen",
        "MediumSpringGreen",
        "Lime",
        "SpringGreen",
        "LawnGreen",
        "Chartreuse",
        "LightGreen",
        "PaleGreen",
        "GreenYellow",
        "Teal",
        "DarkCyan",
        "CadetBlue",
        "LightSeaGreen",
        "MediumAquamarine",
        "DarkTurquoise",
        "MediumTurquoise",
        "Turquoise",
        "Aquamarine",
        "Cyan",
        "PaleTurquoise",
        "LightCyan",
        "Maroon",
        "DarkRed",
        "SaddleBrown",
        "Sienna",
        "Brown",
        "FireBrick",
        "Chocolate",
        "Peru",
        "DarkGoldenrod",
        "DarkKhaki",
        "Tan",
        "BurlyWood",
        "RosyBrown",
        "PaleVioletRed",
        "MediumVioletRed",
        "DeepPink",
        "HotPink",
        "LightPink",
        "Pink",
        "Crimson",
        "IndianRed",
        "Red",
        "OrangeRed",
        "Tomato",
        "Salmon",
        "LightCoral",
        "DarkSalmon",
        "Coral",
        "LightSalmon",
        "SandyBrown",
        "Goldenrod",
        "DarkOrange",
        "Orange",
        "Gold",
        "Yellow",
        "Khaki",
        "PaleGoldenrod",
        "Wheat",
        "PeachPuff",
        "NavajoWhite",
        "Moccasin",
        "Bisque",
        "MistyRose",
        "BlanchedAlmond",
        "PapayaWhip",
        "LavenderBlush",
        "Seashell",
        "Cornsilk",
        "LemonChiffon",
        "AntiqueWhite",
        "Linen",
        "LightGoldenrodYellow",
        "OldLace",
        "LightYellow",
        "Ivory",
        "Beige",
        "FloralWhite",
        "Snow",
        "AliceBlue",
        "Honeydew",
        "Azure",
        "WhiteSmoke",
        "MintCream",
        "GhostWhite",
        "White",
    };
    return names;
}

} // namespace

const std::vector<NamedColourEntry>& ZyrNamedColoursByFamily()
{
    static const std::vector<NamedColourEntry> table = Table(FamilyNames());
    return table;
}

const std::vector<NamedColourEntry>& ZyrBasicColours()
{
    // The order is this list's own, so a position in this table need not match one in the other
    // two.
    static const std::vector<NamedColourEntry> table =
        Table({"Black", "Blue", "Cyan", "Lime", "Magenta", "Red", "Yellow", "White", "Navy", "Teal", "Green", "Purple",
               "Maroon", "Olive"});
    return table;
}

const std::vector<NamedColourEntry>& ZyrNamedColours()
{
    static const std::vector<NamedColourEntry> table = [] {
        // A copy: appending and sorting detach it, and the list of FamilyNames keeps its family
        // order.
        QStringList names = FamilyNames();
        names << "Aqua"
              << "Fuchsia";
        // Aqua lands between AntiqueWhite and Aquamarine, and Fuchsia between ForestGreen and
        // Gainsboro. As they share their values with Cyan and Magenta, a search by colour from the
        // front meets Aqua and Fuchsia first.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        return Table(names);
    }();
    return table;
}

// Red is the lowest byte: 0x00FF901E gives red 30, green 144 and blue 255, which is DodgerBlue.
// Bits above the lower 24 are ignored and the result is opaque.
QColor ZyrColorFromColorref(unsigned long colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The reverse of ZyrColorFromColorref; the alpha of the colour is lost. Orange (255, 165, 0) gives
// 0x0000A5FF.
unsigned long ZyrColorrefFromColor(const QColor& colour)
{
    return (unsigned long)(colour.red()) | ((unsigned long)(colour.green()) << 8) |
           ((unsigned long)(colour.blue()) << 16);
}
