#include "registers/codes/view/NdForm.h"

#include "registers/codes/RsNd.h"
#include "registers/codes/view/CodeEd.h"
#include "registers/codes/view/RezortyCb.h"

CNdForm::CNdForm()
    : CCodeListForm({
          kTemplate,
          kIdeNd,
          {
              {kIdeNd, ZyrFieldOf<CIdeNdEd>, "IdeNd", "Kód:"},
              {kNazNd, ZyrFieldOf<CNazNdEd>, "NazNd", "Název:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
              {kRezortyNazRezortu, QelField<QS::NazRezortu>, "nRezortu", "Odpovědnost za CND:"},
          },
          {{"IdeNd", 4341, "Kód úrovně"}},
          {{kNazNd, ECodeListResize::Right},
           {kJeZruseno, ECodeListResize::RightMove},
           {kJeTpkv, ECodeListResize::RightMove}},
          {kJeTpkv},
          ECodeListLock::Tpkv,
          QelIsRecordsetOf<CRsNd>,
      })
{
    SetNewTemplateId(kAddTemplate);
}

CNdFormAdd::CNdFormAdd()
{
    SetAddForm(true);
}
