/*
 * Builds the form for one traction-vehicle series entirely from a declarative table handed to the
 * base class. Each entry ties a control id to a field kind, a record column and a label, so
 * loading and saving need no code here. The code and description use the shared edit
 * specifications, the dimensions, weight, speed and places are whole-number fields, and the note
 * is plain text.
 */
#include "registers/railway/view/vlaky/VlakyVozidlaForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/vlaky/VlakyVozidlaEd.h"

// One table serves both the detail and the new-record template. The Add class calls
// SetAddForm(true) in its own constructor body, which runs after this one, so the table must
// already name both templates. Numbers are kept in the unit the label shows, with no conversion
// here: a width of 2.8 m is entered as 2800. Only the series code is marked required, by giving
// its caption id rather than a flag.
CVlakyVozidlaForm::CVlakyVozidlaForm()
    : CEntityForm({
          .templateId = kTplVlakyVozidlaForm,
          .newTemplateId = kTplVlakyVozidlaFormAdd,
          .focusId = kIdeRadyVozidla,
          .controls =
              {
                  {.id = kIdeRadyVozidla,
                   .field = QelField<QE::IdeRadyVozidla>,
                   .column = "IdeRadyVozidla",
                   .label = "Řada:",
                   .required = kCapIdeRadyVozidla},
                  {.id = kNazRadyVozidla,
                   .field = QelField<QE::NazRadyVozidla>,
                   .column = "NazRadyVozidla",
                   .label = "Popis řady:",
                   .resize = EZyrResize::Right},
                  {.id = kVyskaVozidla,
                   .field = ZyrLongField,
                   .column = "VyskaVozidla",
                   .label = "Výška [mm]:",
                   .resize = EZyrResize::RightMove},
                  {.id = kSirkaVozidla,
                   .field = ZyrLongField,
                   .column = "SirkaVozidla",
                   .label = "Šířka [mm]:",
                   .resize = EZyrResize::RightMove},
                  {.id = kHmoVozidla, .field = ZyrLongField, .column = "HmoVozidla", .label = "Hmotnost [kg]:"},
                  {.id = kMaxRychlostVozidla,
                   .field = ZyrLongField,
                   .column = "MaxRychlostVozidla",
                   .label = "Maximální rychlost [km/h]:"},
                  {.id = kDelkaVozidla,
                   .field = ZyrLongField,
                   .column = "DelkaVozidla",
                   .label = "Délka vozu přes nárazníky [mm]:",
                   .resize = EZyrResize::RightMove},
                  {.id = kMnoMistSezeni,
                   .field = ZyrLongField,
                   .column = "MnoMistSezeni",
                   .label = "Počet míst k sezení:"},
                  {.id = kMnoMistStani,
                   .field = ZyrLongField,
                   .column = "MnoMistStani",
                   .label = "Počet míst k stání:"},
                  {.id = kPozn,
                   .field = ZyrEditField,
                   .column = "Pozn",
                   .label = "Poznámka:",
                   .resize = EZyrResize::Right},
              },
      })
{
}
