#pragma once

#include <QString>
#include <QStringList>

// The code tables of the map objects: the kinds of data that a map object, a map layer or a map
// drawing serves (KodTypuDat: the registers whose rows carry a position, the map objects by their
// kind and drawings), the map-object kinds (KodMapObj) and the shape kinds (KodShpObj). Names
// compare exactly; a code or name outside a table gives an empty text or the pseudo-null long.

// The code that stands for no data type inside the program; it is never stored.
inline constexpr long kDataTypeNone = 1000;
inline constexpr long kDataTypeDrawing = 255;

inline constexpr long kMapObjPoint = 0;
inline constexpr long kMapObjSegment = 1;
inline constexpr long kMapObjArea = 2;

inline constexpr long kShpObjPoint = 3;
inline constexpr long kShpObjLine = 4;
inline constexpr long kShpObjPolygon = 6;

// The map-object kind a data type's objects are: points, segments or areas; the pseudo-null long
// for drawings, 1000 and the codes without meaning.
long DataTypeToMapObjKind(long code);
// Empty for a code that names none (1000 included).
QString DataTypeName(long code);
QString DataTypeNameOrEmpty(long code);
// The name at a position (0-18) of the data-type list; empty outside it.
QString DataTypeNameList(int position);
// 1000 for a text that names no type.
long DataTypeFromNameOrNone(const QString& name);
// The pseudo-null long for a text that names no type.
long DataTypeFromName(const QString& name);
// The names that a data-type picker offers, in list order: every type but trains and drawings.
QStringList DataTypeOfferedNames();

QString MapObjKindName(long kind);
long MapObjKindFromName(const QString& name);
QString ShpObjKindName(long kind);
long ShpObjKindFromName(const QString& name);
