#include "mapengine/layers/StylBodu.h"

long CStylBodu::GetSymbolId(long style)
{
    // The first six styles map onto the painter's symbols out of order; the rest follow at +5.
    static constexpr long kFirstSymbols[] = {2, 1, 5, 4, 10, 3};
    if (style >= 0 && style < long(std::size(kFirstSymbols)))
        return kFirstSymbols[style];
    if (style >= 6 && style <= 18)
        return style + 5;
    return 0;
}
