#include "maps/view/drawings/MapZakrSkupForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"

CMapZakrSkupForm::CMapZakrSkupForm()
    : CEntityForm({
          .templateId = kTplMapZakrSkupForm,
          .focusId = kNazMapZakrSkup,
          .controls =
              {
                  {.id = kNazMapZakrSkup,
                   .field = ZyrEditField,
                   .column = "NazMapZakrSkup",
                   .label = "Název skupiny zákresů:",
                   .required = kCapNazMapZakrSkup,
                   .resize = EZyrResize::Right},
                  {.id = kOrgStruktPrij,
                   .field = ZyrCommandButtonField,
                   .label = "Zákresy ve skupině",
                   .resize = EZyrResize::RightMove},
              },
      })
{
    SetNewTemplateId(kTplMapZakrSkupFormAdd);
}

bool CMapZakrSkupForm::OnCommand(int nId, qintptr argument)
{
    if (nId == kOrgStruktPrij) {
        OnShowGroupDrawings();
        return true;
    }
    return CEntityForm::OnCommand(nId, argument);
}

void CMapZakrSkupForm::OnShowGroupDrawings()
{
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapZakrSkup))
        return;
    QelGetParam()->SetCurMapZakrSkup(Record().m_nMapZakrSkup);
    CZyrParamCreate request;
    OpenDocument(kTplMapZakrList, &request);
    // The list has taken the group; a list opened later from the menu shows every group.
    QelGetParam()->SetCurMapZakrSkup(0);
}
