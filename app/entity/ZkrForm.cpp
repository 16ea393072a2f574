/*
 * Describes a code list form over CRsZkr as data for the base class: two edit fields, their
 * captions, no lock, and kNazZkr resizing to the right.
 */
#include "app/entity/ZkrForm.h"

#include "app/entity/RsZkr.h"

CZkrForm::CZkrForm()
    : CCodeListForm({
          kTemplate,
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
