#include "measures/forms/view/PozList.h"

#include "framework/ui/forms/ZyrRecordView.h"
#include "registers/resources/RsAnZdroje.h"

bool CPozList::AcceptKind(CRsAnHranyPoz& requirements, long nKodTypu)
{
    requirements.Initialize();
    if (requirements.m_pAnHrany)
        requirements.m_pAnHrany->SetUsed();
    CRsAnZdroje* resource = requirements.m_pAnZdroje;
    if (!resource)
        return false;
    resource->Initialize();
    resource->SetUsed();
    requirements.SetBaseFilter(resource->GetSourceName() + QStringLiteral(".KodTypu = ") + QString::number(nKodTypu));
    return true;
}

bool CPozList::DeleteAndNotify()
{
    const long key = GetCurrentKey();
    if (!CEntityList::DeleteRecord())
        return false;
    // The row may take a moment to disappear on a server; the form is told even when it has not.
    if (CZyrRecordset* shown = GetRecordset()) {
        CRsAnHranyPoz gone(shown->GetDatabase(), false);
        gone.OpenWaitForNoRows(key);
    }
    if (CZyrRecordView* form = GetOwningForm())
        form->NotifyAfterSave();
    return true;
}
