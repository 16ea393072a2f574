/*
 * Translates accounting groups between code, text, symbol and inventory-group name through the
 * single table kGroups. The table holds codes but not the accounting texts, which come from the
 * list in CKodUctSkup, so a change to the order of that list must be matched by the codes here.
 * Lookups scan the table and compare exactly.
 */
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

namespace {

// The accounting groups in use with their symbols and the standard inventory groups made of them.
struct SUctSkupGroup
{
    long code;
    const char16_t* symbol;
    const char16_t* inventSkup;
};

// Rows follow the numbering of the inventory names, not the codes: code 14 stands fifth because
// its name starts with "05.". InventSkupNames returns this order. Codes 0 and 5 to 8 have no row.
constexpr SUctSkupGroup kGroups[] = {
    {.code = 1, .symbol = u"u", .inventSkup = u"01. PKW - účelové disponibilní - u"},
    {.code = 2, .symbol = u"v", .inventSkup = u"02. PKW - vyčleněné - v"},
    {.code = 3, .symbol = u"d", .inventSkup = u"03. PKW - komerční nájmy a výpůjčky mimo krizi - d"},
    {.code = 4, .symbol = u"k", .inventSkup = u"04. PKW - výdej na krizi bez rozlišení podle jednotlivých krizí - k"},
    {.code = 14, .symbol = u"m", .inventSkup = u"05. PKW - vydané k řešení mimořádných událostí - m"},
    {.code = 15,
     .symbol = u"o",
     .inventSkup = u"06. PKW - vydané do opravy a údržby, k revizi, TZH, atp., nad 24 hodin - o"},
    {.code = 11, .symbol = u"s", .inventSkup = u"07. Samostatné movité věci a soubory movitých věcí - s"},
    {.code = 12, .symbol = u"h", .inventSkup = u"08. Drobný dlouhodobý hmotný majetek - h"},
    {.code = 13, .symbol = u"n", .inventSkup = u"09. Drobný dlouhodobý nehmotný majetek - n"},
    {.code = 10, .symbol = u"p", .inventSkup = u"10. Pozemky - p"},
    {.code = 9, .symbol = u"b", .inventSkup = u"11. Stavby a budovy - b"},
    {.code = 16, .symbol = u"z", .inventSkup = u"12. PKW - na prodej, obměny, záměny - z"},
    {.code = 17, .symbol = u"w", .inventSkup = u"13. PKW - prostředky vyjmuté z pohotovosti - w"},
};

constexpr long kNotGrouped = 0;

// The result points into the static table, so it stays valid and must not be deleted; callers have
// to handle null for an unknown symbol.
const SUctSkupGroup* GroupOfSymbol(const QString& symbol)
{
    for (const SUctSkupGroup& group : kGroups) {
        if (symbol == QStringView(group.symbol))
            return &group;
    }
    return nullptr;
}

} // namespace

QString CKodUctSkup::GetSymbol(long code)
{
    const CKodUctSkup groups;
    const QString text = groups.CodeListTextAt(code);
    // No entry of the list is empty, so an empty text can only mean a pseudo-null or out-of-range
    // code.
    if (text.isEmpty())
        return QString();
    // Code 14 matches the row of "m"; code 5 is in the list but matches no row, so it falls
    // through to "-".
    for (const SUctSkupGroup& group : kGroups) {
        if (text == groups.CodeListTextAt(group.code))
            return QString::fromUtf16(group.symbol);
    }
    return QStringLiteral("-");
}

long CKodUctSkup::GetCode(const QString& text)
{
    const long code = CKodUctSkup().CodeListIndexOf(text);
    return code == kPseudoNullLong ? kNotGrouped : code;
}

long CKodUctSkup::CodeFromSymbol(const QString& symbol)
{
    const CKodUctSkup groups;
    const SUctSkupGroup* group = GroupOfSymbol(symbol);
    // The code passes through its text and back: "w" gives 17, then its text, then 17 again, while
    // an unknown symbol ends at 0.
    return GetCode(groups.CodeListTextAt(group ? group->code : kNotGrouped));
}

QString CKodUctSkup::InventSkupNameFromSymbol(const QString& symbol)
{
    const SUctSkupGroup* group = GroupOfSymbol(symbol);
    return group ? QString::fromUtf16(group->inventSkup) : CKodUctSkup().CodeListTextAt(kNotGrouped);
}

QString CKodUctSkup::InventSkupToUctSkupText(const QString& name)
{
    for (const SUctSkupGroup& group : kGroups) {
        if (name == QStringView(group.inventSkup))
            return CKodUctSkup().CodeListTextAt(group.code);
    }
    return QString();
}

QStringList CKodUctSkup::InventSkupNames()
{
    QStringList names;
    for (const SUctSkupGroup& group : kGroups)
        names << QString::fromUtf16(group.inventSkup);
    return names;
}
