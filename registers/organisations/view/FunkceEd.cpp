#include "registers/organisations/view/FunkceEd.h"

#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazFunkce{.column = "NazFunkce",
                      .captionId = 4482,
                      .targetId = 7659,
                      .templateId = kTplFunkceList,
                      .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazFunkceZdr{.column = "NazFunkce",
                         .captionId = 4482,
                         .targetId = 7659,
                         .templateId = kTplFunkceList,
                         .flags = E::kTakeAsIs,
                         .create = QelEditOf<CQelLinkedEdit>};
} // namespace QelEditSpecs
