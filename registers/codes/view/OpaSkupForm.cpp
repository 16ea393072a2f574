#include "registers/codes/view/OpaSkupForm.h"

#include "app/core/QelParam.h"
#include "framework/platform/PseudoNull.h"
#include "registers/codes/RsAnPrjSkup.h"

COpaSkupForm::COpaSkupForm()
    : CCodeListForm({
          kTplOpaSkupForm,
          kNazAnPrjSkup,
          {
              {kNazAnPrjSkup, ZyrEditField, "NazAnPrjSkup", "Skupina opatření:"},
              {kSeznamOpatreni, QelPushButtonField, "", "Seznam opatření"},
          },
          {{"NazAnPrjSkup", 4459, "Skupina opatření"}},
          {{kNazAnPrjSkup, ECodeListResize::Right}, {kSeznamOpatreni, ECodeListResize::RightMove}},
          {},
          ECodeListLock::None,
          QelIsRecordsetOf<CRsAnPrjSkup>,
      })
{
}

bool COpaSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamOpatreni)
        return CCodeListForm::OnCommand(nId, argument);
    // An unsaved group has no members to show.
    auto* groups = dynamic_cast<CRsAnPrjSkup*>(GetRecordset());
    const long key = groups ? groups->m_nAnPrjSkup : 0;
    if (key == 0 || key == kPseudoNullLong)
        return true;
    if (CQelParam* param = QelGetParam())
        param->SetCurOpaSkup(key);
    OpenDocument(kTplOpatreniList, nullptr);
    return true;
}
