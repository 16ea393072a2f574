#include "app/entity/NomenForm.h"

#include "app/entity/RsNomen.h"

CNomenForm::CNomenForm()
    : CCodeListForm({
          kTemplate,
          kIdeNomen,
          {
              {kIdeNomen, ZyrEditField, "IdeNomen", "Ident.:"},
              {kNazNomen, ZyrLongTextField, "NazNomen", "Název:"},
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
