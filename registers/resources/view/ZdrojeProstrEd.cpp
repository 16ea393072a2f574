/*
 * Defines the edit specs that the header declares extern, which gives these constexpr objects
 * external linkage. Of these, only NazUcelUziti names a list template.
 */
#include "registers/resources/view/ZdrojeProstrEd.h"

#include "registers/codes/view/CodeListsTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeMJ{.column = "IdeMJ", .captionId = 4409};
constexpr E NazUcelUziti{.column = "NazUcelUziti", .captionId = 4593, .templateId = kTplUcelUzitiList};
constexpr E Sarze{.column = "Sarze", .captionId = 5258};
constexpr E Podpol{.column = "Podpol", .captionId = 5791, .flags = E::kStartsEdit};
constexpr E Partie{.column = "Partie", .captionId = 5792, .flags = E::kStartsEdit};
constexpr E Umisteni{.column = "Umisteni", .captionId = 5793, .flags = E::kStartsEdit};
constexpr E Mno{.column = "Mno", .captionId = 4411};
// Reads the same column as Mno; only the caption differs, so a form picks the spec by what it
// counts.
constexpr E MnoPocetPrac{.column = "Mno", .captionId = 4653};
} // namespace QelEditSpecs
