/*
 * Defines the two specs of a field that picks a function by name from the functions list.
 */
#include "registers/organisations/view/structure/FunkceEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
// The extern declarations in the header give these constexpr objects external linkage; without
// that include they would be local to this source and their users would not link.
constexpr E NazFunkce{.column = "NazFunkce",
                      .captionId = kCapNazFunkce,
                      .targetId = kPickFunkce,
                      .templateId = kTplFunkceList,
                      .create = QelEditOf<CQelLinkedEdit>};
// Differs from NazFunkce only by kTakeAsIs, so a change to one usually belongs in both.
constexpr E NazFunkceZdr{.column = "NazFunkce",
                         .captionId = kCapNazFunkce,
                         .targetId = kPickFunkce,
                         .templateId = kTplFunkceList,
                         .flags = E::kTakeAsIs,
                         .create = QelEditOf<CQelLinkedEdit>};
} // namespace QelEditSpecs
