#include "app/entity/NdForm.h"

#include "app/entity/RsNd.h"

CNdForm::CNdForm()
    : CCodeListForm({
          kTemplate,
          kIdeNd,
          {
              {kIdeNd, ZyrEditField, "IdeNd", "Kód:"},
              {kNazNd, ZyrEditField, "NazNd", "Název:"},
              {kJeZruseno, ZyrCheckField, "JeZruseno", "Zrušeno"},
              {kJeTpkv, ZyrCheckField, "JeTpkv", "Je TPKV ?"},
              {kRezortyNazRezortu, ZyrComboField, "Rezorty.NazRezortu", "Odpovědnost za CND:"},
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
