/*
 * Links each data-type code with its Czech name in one constant table. Both lookups scan that
 * table and the offered list filters it, so a type added there reaches all three functions.
 */
#include "maps/engine/MapDataTypes.h"

#include "framework/platform/PseudoNull.h"

#include <array>

namespace {

struct SDataType
{
    long code;
    const char* name;
    // False keeps a type out of the offered list while both lookups still know it: code 14 and
    // "Vlaky" translate either way.
    bool offered;
};

// In the order in which the lists offer them.
constexpr std::array kDataTypes{
    SDataType{100, "Body", true},
    SDataType{101, "Úseky", true},
    SDataType{102, "Plochy", true},
    SDataType{0, "Organizace", true},
    SDataType{1, "Budovy nebo areály", true},
    SDataType{2, "Sklady", true},
    SDataType{4, "Pracoviště", true},
    SDataType{3, "Místa vzniku plošně", true},
    SDataType{10, "Dopravny", true},
    SDataType{11, "Traťové úseky", true},
    SDataType{12, "Železniční mosty", true},
    SDataType{13, "Železniční tunely", true},
    SDataType{5, "Místa vzniku bodově", true},
    SDataType{6, "Ohrožená oblast", true},
    SDataType{7, "Místa vzniku úsekově", true},
    SDataType{15, "Tratě", true},
    SDataType{16, "Vlečky", true},
    SDataType{14, "Vlaky", false},
    SDataType{255, "Zákres", false},
};

} // namespace

QString DataTypeName(long code)
{
    for (const SDataType& type : kDataTypes) {
        if (type.code == code)
            return QString::fromUtf8(type.name);
    }
    return QString();
}

long DataTypeFromName(const QString& name)
{
    for (const SDataType& type : kDataTypes) {
        // The match is exact, including case and blanks: "Body" gives 100, "body" gives the
        // pseudo-null.
        if (name == QString::fromUtf8(type.name))
            return type.code;
    }
    // Zero can't signal failure, since it is the code of "Organizace".
    return kPseudoNullLong;
}

QStringList DataTypeOfferedNames()
{
    QStringList names;
    for (const SDataType& type : kDataTypes) {
        if (type.offered)
            names << QString::fromUtf8(type.name);
    }
    return names;
}
