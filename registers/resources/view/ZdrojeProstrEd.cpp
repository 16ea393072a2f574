#include "registers/resources/view/ZdrojeProstrEd.h"

#include "registers/codes/view/CodeListsTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeMJ{.column = "IdeMJ", .captionId = 4409};
constexpr E NazUcelUziti{.column = "NazUcelUziti", .captionId = 4593, .templateId = kTplUcelUzitiList};
constexpr E Sarze{.column = "Sarze", .captionId = 5258};
constexpr E Mno{.column = "Mno", .captionId = 4411};
constexpr E MnoPocetPrac{.column = "Mno", .captionId = 4653};
} // namespace QelEditSpecs
