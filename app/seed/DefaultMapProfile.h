#pragma once

#include <QStringView>
#include <span>

// The map profile that a new database gives this installation's node, so that a map shows at once.

inline constexpr QStringView kDefaultMapProfileName = u"_Implicitní podkladová vrstva";
inline constexpr QStringView kDefaultMapProfileNote =
    u"Základní mapový profil. Podrobné mapové soubory poskytuje správce systému QELZYR.";
// The group whose mobile-resource positions the profile shows.
inline constexpr QStringView kDefaultResourceGroupName = u"_Implicitní skupina";
inline constexpr long kDefaultResourceGroupKind = 4; // mobile resources
inline constexpr long kDefaultResourceLayerOrder = 1;

// One base file of the profile. A scale of 0 is not set; shown is "A" or empty (the file starts
// hidden).
struct CDefaultMapFile
{
    long order; // PorSoub
    QStringView file;
    long scaleFrom; // MerOd
    long scaleTo;   // MerDo
    QStringView shown;
};

// One data layer of the profile with its style.
struct CDefaultDataLayer
{
    long dataType; // KodTypuDat
    long order;    // PorDat
    long colour;   // KodBarvy
    QStringView label;
    long areaStyle; // StylPlochy
    long fontSize;
    long fontWeight;
    long fontColour;   // FontKodBarvy
    long pointStyle;   // StylBodu
    long borderColour; // KodBarvyHranice
    long pointSize;    // RozmerBodu
    long lineWidth;    // RozmerCary
};

// In the order of writing.
std::span<const CDefaultMapFile> DefaultMapFiles();
std::span<const CDefaultDataLayer> DefaultDataLayers();
