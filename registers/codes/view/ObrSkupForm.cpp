#include "registers/codes/view/ObrSkupForm.h"

#include "app/core/QelParam.h"
#include "framework/platform/PseudoNull.h"
#include "registers/codes/RsObrSkup.h"

CObrSkupForm::CObrSkupForm()
    : CCodeListForm({
          kTplObrSkupForm,
          kNazObrSkup,
          {
              {kNazObrSkup, ZyrEditField, "NazObrSkup", "Skupina obrázků:"},
              {kSeznamObrazku, QelPushButtonField, "", "Seznam obrázků"},
          },
          {{"NazObrSkup", 5028, "Skupina obrázků"}},
          {{kNazObrSkup, ECodeListResize::Right}, {kSeznamObrazku, ECodeListResize::RightMove}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsObrSkup>,
      })
{
}

bool CObrSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamObrazku)
        return CCodeListForm::OnCommand(nId, argument);
    // An unsaved group has no members to show.
    auto* groups = dynamic_cast<CRsObrSkup*>(GetRecordset());
    const long key = groups ? groups->m_nObrSkup : 0;
    if (key == 0 || key == kPseudoNullLong)
        return true;
    if (CQelParam* param = QelGetParam())
        param->SetCurObrSkup(key);
    OpenDocument(kTplObrList, nullptr);
    return true;
}
