/*
 * Shows the name of a measure group and handles one button, which passes the group's key through
 * the program parameters and opens the list of measures.
 */
#include "codelists/view/measures/OpaSkupForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

COpaSkupForm::COpaSkupForm()
    : CEntityForm({
          .templateId = kTplOpaSkupForm,
          .focusId = kNazAnPrjSkup,
          .controls =
              {
                  {.id = kNazAnPrjSkup,
                   .field = ZyrEditField,
                   .column = "NazAnPrjSkup",
                   .label = "Skupina opatření:",
                   .required = kCapNazAnPrjSkup,
                   .resize = EZyrResize::Right},
                  {.id = kSeznamOpatreni,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam opatření",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

// Only the button is handled here; other commands go on to CCodeListForm.
bool COpaSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamOpatreni)
        return CCodeListForm::OnCommand(nId, argument);
    // An unsaved group has no members to show.
    const long key = GetRecordset() ? Record().m_nAnPrjSkup : 0;
    // Both values stand for a missing key. True is still returned, so the press counts as handled
    // and nothing opens.
    if (key == 0 || key == kPseudoNullLong)
        return true;
    // The key has to be set before the list opens, because OpenDocument is given no group.
    if (CQelParam* param = QelGetParam())
        param->SetCurOpaSkup(key);
    OpenDocument(kTplOpatreniList, nullptr);
    return true;
}
