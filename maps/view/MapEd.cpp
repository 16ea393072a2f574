#include "maps/view/MapEd.h"

namespace QelEditSpecs {
constexpr E NazShpSkup{.column = "NazShpSkup", .captionId = 4557, .flags = kS};
constexpr E NazSoub{.column = "NazSoub", .captionId = 4565, .create = QelEditOf<CNazSoubEd>};
} // namespace QelEditSpecs

bool CNazSoubEd::CanCommit()
{
    if (!CQelEditMember::CanCommit())
        return false;
    RefillLinkedCombos();
    return true;
}
