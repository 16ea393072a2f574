#include "plan/view/KpEd.h"

#include "framework/util/TextHelpers.h"

namespace QelEditSpecs {
constexpr E NazKp{.column = "NazKp", .captionId = 4492};
constexpr E NazZalozky{.column = "NazZalozky", .captionId = 4605, .create = QelEditOf<CNazZalozkyEd>};
} // namespace QelEditSpecs

bool CNazZalozkyEd::CommitValue()
{
    if (!CQelEditMember::CommitValue())
        return false;
    if (!GetText().isEmpty())
        setText(TextToFileName(GetText()));
    return true;
}
