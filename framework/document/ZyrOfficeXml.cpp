/*
 * Translates small integer codes into the names and colour texts of the OOXML file and back. Input
 * that is not known falls back to a default instead of failing, so callers get no sign of it.
 * Colours and highlights go through one search, IndexIn, over two tables in the same order.
 */
#include "framework/document/ZyrOfficeXml.h"

namespace ZyrOfficeXml {

namespace {

constexpr std::array<const char*, 4> kAlignments{"left", "center", "right", "both"};

// Index 1-16 of the office program's colour table.
constexpr std::array<const char*, 17> kColors{"",       "000000", "0000FF", "00FFFF", "00FF00", "FF00FF",
                                              "FF0000", "FFFF00", "FFFFFF", "000080", "008080", "008000",
                                              "800080", "800000", "808000", "808080", "C0C0C0"};
// Runs parallel to kColors: entry 6 is "red" here and FF0000 there, so one index serves both.
constexpr std::array<const char*, 17> kHighlights{
    "",         "black",    "blue",      "cyan",        "green",   "magenta",    "red",      "yellow",   "white",
    "darkBlue", "darkCyan", "darkGreen", "darkMagenta", "darkRed", "darkYellow", "darkGray", "lightGray"};

template <std::size_t N> int IndexIn(const std::array<const char*, N>& table, const QString& name)
{
    // Slot 0 is the empty entry and is skipped, which leaves 0 free to mean "not found"; "ff0000"
    // gives 6, as case does not matter.
    for (std::size_t i = 1; i < N; ++i)
        if (name.compare(QLatin1String(table[i]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return 0;
}

} // namespace

QString AlignmentName(int alignment)
{
    // A value outside 0-3 is written as "left".
    return QLatin1String(kAlignments.at(alignment >= 0 && alignment < 4 ? alignment : 0));
}

int AlignmentOfName(const QString& name)
{
    // "distribute" has no code of its own: it is read as 3 and would be written back as "both".
    if (name == QLatin1String("both") || name == QLatin1String("distribute"))
        return 3;
    if (name == QLatin1String("end") || name == QLatin1String("right"))
        return 2;
    return name == QLatin1String("center") ? 1 : 0;
}

QString UnderlineName(int underline)
{
    switch (underline) {
    case 0:
        return QStringLiteral("none");
    case 3:
        return QStringLiteral("double");
    case 2:
        return QStringLiteral("words");
    // Takes 1 and every code without a name of its own.
    default:
        return QStringLiteral("single");
    }
}

int UnderlineOfName(const QString& name)
{
    if (name == QLatin1String("none"))
        return 0;
    if (name == QLatin1String("double"))
        return 3;
    return name == QLatin1String("words") ? 2 : 1;
}

QString ColorOfIndex(int index)
{
    return index > 0 && index < static_cast<int>(kColors.size()) ? QLatin1String(kColors[index]) : QString();
}

int IndexOfColor(const QString& hex)
{
    return IndexIn(kColors, hex);
}

QString HighlightOfIndex(int index)
{
    return index > 0 && index < static_cast<int>(kHighlights.size()) ? QLatin1String(kHighlights[index]) : QString();
}

int IndexOfHighlight(const QString& name)
{
    return IndexIn(kHighlights, name);
}

} // namespace ZyrOfficeXml
