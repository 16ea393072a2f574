/*
 * Defines the edit members for a document's name and a bookmark's name; the bookmark text passes
 * through TextToFileName once the base has committed it.
 */
#include "plan/view/KpEd.h"

#include "framework/util/TextHelpers.h"
#include "plan/view/PlanCaptionIds.h"

namespace QelEditSpecs {
constexpr E NazKp{.column = "NazKp", .captionId = kCapNazKp};
constexpr E NazZalozky{.column = "NazZalozky", .captionId = kCapNazZalozky, .create = QelEditOf<CNazZalozkyEd>};
} // namespace QelEditSpecs

bool CNazZalozkyEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    if (!GetText().isEmpty())
        setText(TextToFileName(GetText()));
    return true;
}
