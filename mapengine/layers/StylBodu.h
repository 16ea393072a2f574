#pragma once

#include "product/core/CodeList.h"

// The map-style enumerations: point symbol, line style and area fill of map objects.

struct CStylBodu : CCodeList
{
    // The last style draws no vector symbol, only the object's icon.
    static constexpr long kIconOnly = 19;

    CStylBodu()
        : CCodeList({"Kruh",
                     "Čtverec",
                     "Trojúhelník",
                     "Kříž",
                     "Kříž otočený",
                     "Kosočtverec",
                     "Hvězda",
                     "Hvězda otočená",
                     "Obdélník na šířku",
                     "Obdélník na výšku",
                     "Krychle",
                     "Kvádr na šířku",
                     "Kvádr na výšku",
                     "Most",
                     "Nádrž",
                     "Tunel",
                     "Dům",
                     "Osoba",
                     "Vykřičník",
                     "*Bez vektoru, jen ikona*"})
    {
    }
    // The number of the map painter's point symbol of the style; 0 for no vector symbol.
    static long GetSymbolId(long style);
    long GetSymbolIdForText(const QString& text) const { return GetSymbolId(CodeListIndexOf(text)); }
};

struct CStylUseku : CCodeList
{
    CStylUseku()
        : CCodeList({"Plná čára", "Čárkovaná čára", "Tečkovaná čára", "Čerchovaná čára", "Čerchovaná dvojtečková čára"})
    {
    }
};

struct CStylPlochy : CCodeList
{
    CStylPlochy()
        : CCodeList({"Plná výplň", "Transparentní výplň", "Vodorovné čáry", "Svislé čáry", "Šikmé čáry zleva dolů",
                     "Šikmé čáry zprava dolů", "Čtvercová síť", "Šikmá síť", "Jemná výplň", "Hustší výplň",
                     "Hustší tmavší výplň"})
    {
    }
};
