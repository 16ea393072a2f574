/*
 * Defines the edit specifications for the map profile fields, and the file name edit that refills
 * its linked combos once the base class lets the name be committed.
 */
#include "maps/view/profiles/MapEd.h"

#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazShpSkup{.column = "NazShpSkup", .captionId = kCapNazShpSkup, .flags = kS};
constexpr E NazSoub{.column = "NazSoub", .captionId = kCapNazSoub, .create = QelEditOf<CNazSoubEd>};
constexpr E NazMapPodkl{
    .column = "NazMapPodkl", .captionId = kCapNazMapPodkl, .targetId = kPickMapPodkl, .templateId = kTplMapProfilList};
// Same column and picker as NazMapPodkl; only the caption differs.
constexpr E NazMapProfil{
    .column = "NazMapPodkl", .captionId = kCapNazMapProfil, .targetId = kPickMapPodkl, .templateId = kTplMapProfilList};
constexpr E IdeMapPodkl{.column = "IdeMapPodkl", .captionId = kCapIdeMapPodkl, .templateId = kTplMapPodklList};
} // namespace QelEditSpecs

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditMember::CanCommit())
        return false;
    // A name that the base refuses never gets here, so the linked lists stay as they were.
    RefillLinkedCombos();
    return true;
}
