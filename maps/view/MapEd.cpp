/*
 * Defines two edit specs and refills the combos linked to a background file name once that name is
 * accepted.
 */
#include "maps/view/MapEd.h"

#include "maps/view/MapsCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazShpSkup{.column = "NazShpSkup", .captionId = kCapNazShpSkup, .flags = kS};
constexpr E NazSoub{.column = "NazSoub", .captionId = kCapNazSoub, .create = QelEditOf<CNazSoubEd>};
} // namespace QelEditSpecs

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditMember::CanCommit())
        return false;
    // Comes after the base check, so a refused name leaves the combos as they were.
    RefillLinkedCombos();
    return true;
}
