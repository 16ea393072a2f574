#include "registers/codes/view/NomenForm.h"

#include "registers/codes/RsNomen.h"
#include "registers/codes/view/CodeEd.h"

CNomenForm::CNomenForm()
    : CCodeListForm({
          kTplNomenForm,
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
    SetNewTemplateId(kTplNomenFormAdd);
}

CNomenFormAdd::CNomenFormAdd()
{
    SetAddForm(true);
}
