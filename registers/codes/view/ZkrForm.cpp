#include "registers/codes/view/ZkrForm.h"

#include "registers/codes/RsZkr.h"

CZkrForm::CZkrForm()
    : CCodeListForm({
          kTplZkrForm,
          kIdeZkr,
          {
              {kIdeZkr, ZyrEditField, "IdeZkr", "Zkratka:"},
              {kNazZkr, ZyrEditField, "NazZkr", "Význam zkratky:"},
          },
          {{"IdeZkr", 4220, "Zkratka"}, {"NazZkr", 4610, "Význam zkratky"}},
          {{kNazZkr, ECodeListResize::Right}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsZkr>,
      })
{
}
