#pragma once

#include <QString>
#include <QStringView>
#include <span>

// A style value that the built-in style of a base file leaves as the new style row has it.
inline constexpr long kKeepStyle = -1;

// The face of the label font of the built-in layer styles.
inline constexpr QStringView kBuiltInLabelFontFace = u"Trebuchet MS";

// The layer-row column on which a variant of a built-in file style depends.
enum class EMapFileStyleColumn
{
    None,
    MerDo,
    PorSoub,
};

struct CMapFileStyleCondition
{
    EMapFileStyleColumn column = EMapFileStyleColumn::None;
    long value = 0;
};

// The label field and the style that a new base file of a known name receives. Besides these
// values the style gets JeNadpis "A" and the font kBuiltInLabelFontFace.
struct CMapFileStyle
{
    QStringView file; // file name with a lower-case extension
    CMapFileStyleCondition condition;
    QStringView labelField;  // NazDbfPole
    long colour;             // KodBarvy
    long borderColour;       // KodBarvyHranice
    long areaStyle;          // StylPlochy
    QStringView uniqueLabel; // JeNadpisUniq
    long fontSize;
    long fontWeight;
    long fontItalic;
    long fontUnderline;
    long fontColour;   // FontKodBarvy
    long pointSize;    // RozmerBodu
    long pointStyle;   // StylBodu
    long lineWidth;    // RozmerCary
    long positionSize; // RozmerPozice
    long positionLine; // RozmerCaryPozice
};

// The name by which a stored file path is compared with the built-in styles: the file name as
// stored, its extension in lower case (".\MAPY\Kraje.SHP" gives "Kraje.shp").
QString MapFileStyleName(const QString& path);

// The built-in style of the file with the layer row's MerDo and PorSoub; none for an unknown name.
const CMapFileStyle* FindMapFileStyle(const QString& path, long merDo, long porSoub);
