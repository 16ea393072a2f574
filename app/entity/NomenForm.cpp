#include "app/entity/NomenForm.h"

#include "app/entity/QelEditMemberCodes.h"
#include "app/entity/RsNomen.h"

CNomenForm::CNomenForm()
    : CCodeListForm({
          kTemplate,
          kIdeNomen,
          {
              {kIdeNomen, ZyrFieldOf<CIdeNomenEd>, "IdeNomen", "Ident.:"},
              {kNazNomen, ZyrFieldOf<CNazNomenEd>, "NazNomen", "Název:"},
          },
          {{"IdeNomen", 5254, "Ident. nomen."}},
          {{kNazNomen, ECodeListResize::Right}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsNomen>,
      })
{
    SetNewTemplateId(kAddTemplate);
}

CNomenFormAdd::CNomenFormAdd()
{
    SetAddForm(true);
}
