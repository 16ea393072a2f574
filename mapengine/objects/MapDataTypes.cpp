/*
 * Holds the fixed code tables of the map objects and translates between their codes and display
 * names. The data types sit in one table that the lookups search linearly, either by code or by
 * list position, while the two kind tables are plain name arrays indexed from a first code. Names
 * are stored as UTF-8 and converted on every call, so the tables keep no state.
 */
#include "mapengine/objects/MapDataTypes.h"

#include "framework/platform/values/PseudoNull.h"

#include <algorithm>
#include <array>

namespace {

// One data type. The table is written in code order, and the place in the displayed list comes
// from the position field alone.
struct SDataType
{
    long code;
    const char* name;
    long mapObjKind;
    int position;
    // False keeps the type out of the picker's names, while its code and name still translate.
    bool offered;
};

constexpr long kNoKind = kPseudoNullLong;

// Codes and positions must each be unique, because a search returns the first match. Positions
// must also run from 0 without a gap, since DataTypeOfferedNames stops at the first one it cannot
// find.
constexpr std::array kDataTypes{
    SDataType{0, "Organizace", kMapObjPoint, 3, true},
    SDataType{1, "Budovy nebo areály", kMapObjPoint, 4, true},
    SDataType{2, "Sklady", kMapObjPoint, 5, true},
    SDataType{3, "Místa vzniku plošně", kMapObjArea, 7, true},
    SDataType{4, "Pracoviště", kMapObjPoint, 6, true},
    SDataType{5, "Místa vzniku bodově", kMapObjPoint, 14, true},
    SDataType{6, "Ohrožená oblast", kMapObjArea, 15, true},
    SDataType{7, "Místa vzniku úsekově", kMapObjSegment, 16, true},
    SDataType{10, "Dopravny", kMapObjPoint, 8, true},
    SDataType{11, "Traťové úseky", kMapObjSegment, 9, true},
    SDataType{12, "Železniční mosty", kMapObjPoint, 10, true},
    SDataType{13, "Železniční tunely", kMapObjPoint, 11, true},
    SDataType{14, "Vlaky", kMapObjPoint, 12, false},
    SDataType{15, "Tratě", kMapObjSegment, 17, true},
    SDataType{16, "Vlečky", kMapObjSegment, 18, true},
    SDataType{100, "Body", kMapObjPoint, 0, true},
    SDataType{101, "Úseky", kMapObjSegment, 1, true},
    SDataType{102, "Plochy", kMapObjArea, 2, true},
    SDataType{kDataTypeDrawing, "Zákres", kNoKind, 13, false},
};

const SDataType* TypeOfCode(long code)
{
    const auto* found =
        std::find_if(kDataTypes.begin(), kDataTypes.end(), [code](const SDataType& type) { return type.code == code; });
    return found == kDataTypes.end() ? nullptr : found;
}

const SDataType* TypeAtPosition(int position)
{
    const auto* found = std::find_if(kDataTypes.begin(), kDataTypes.end(),
                                     [position](const SDataType& type) { return type.position == position; });
    return found == kDataTypes.end() ? nullptr : found;
}

// A small code table: the name of each code from the first code on.
template <size_t N> QString KindName(const std::array<const char*, N>& names, long first, long kind)
{
    // With first 3 and five names the valid kinds are 3 to 7, so kind 6 reads index 3, "Polygon".
    // The check must come before the subtraction is used as an index.
    if (kind < first || kind >= first + long(N))
        return QString();
    return QString::fromUtf8(names[size_t(kind - first)]);
}

template <size_t N> long KindFromName(const std::array<const char*, N>& names, long first, const QString& name)
{
    for (size_t i = 0; i < N; ++i) {
        if (name == QString::fromUtf8(names[i]))
            return first + long(i);
    }
    return kPseudoNullLong;
}

constexpr std::array<const char*, 3> kMapObjKinds{"Bod", "Úsek", "Plocha"};
constexpr std::array<const char*, 5> kShpObjKinds{"Bod", "Čára", "Čtverec", "Polygon", "Elipsa"};

} // namespace

long DataTypeToMapObjKind(long code)
{
    const SDataType* type = TypeOfCode(code);
    return type ? type->mapObjKind : kPseudoNullLong;
}

QString DataTypeName(long code)
{
    const SDataType* type = TypeOfCode(code);
    return type ? QString::fromUtf8(type->name) : QString();
}

QString DataTypeNameOrEmpty(long code)
{
    return code == kDataTypeNone ? QString() : DataTypeName(code);
}

QString DataTypeNameList(int position)
{
    const SDataType* type = TypeAtPosition(position);
    return type ? QString::fromUtf8(type->name) : QString();
}

long DataTypeFromNameOrNone(const QString& name)
{
    for (const SDataType& type : kDataTypes) {
        if (name == QString::fromUtf8(type.name))
            return type.code;
    }
    return kDataTypeNone;
}

long DataTypeFromName(const QString& name)
{
    const long code = DataTypeFromNameOrNone(name);
    // Turns the in-program "none" code into the null that can go to a column, so that 1000 does
    // not reach a stored row from here.
    return code == kDataTypeNone ? kPseudoNullLong : code;
}

QStringList DataTypeOfferedNames()
{
    QStringList names;
    // The missing type at position 19 ends the loop. A type that is not offered, such as position
    // 12, is only skipped, so the names after it still follow.
    for (int position = 0; const SDataType* type = TypeAtPosition(position); ++position) {
        if (type->offered)
            names << QString::fromUtf8(type->name);
    }
    return names;
}

QString MapObjKindName(long kind)
{
    return KindName(kMapObjKinds, kMapObjPoint, kind);
}

long MapObjKindFromName(const QString& name)
{
    return KindFromName(kMapObjKinds, kMapObjPoint, name);
}

QString ShpObjKindName(long kind)
{
    return KindName(kShpObjKinds, kShpObjPoint, kind);
}

long ShpObjKindFromName(const QString& name)
{
    return KindFromName(kShpObjKinds, kShpObjPoint, name);
}
