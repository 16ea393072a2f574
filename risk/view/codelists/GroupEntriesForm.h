#pragma once

#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelParam.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

// The form of a risk group whose button lists the entries of the shown group: the button sets the
// group into the context and opens the list, which filters by it; an unsaved group has none.
template <typename Rs, long Rs::*Key, void (CQelParam::*SetContext)(long), int ButtonId, int EntriesTemplateId>
class CGroupEntriesForm : public CEntityForm<Rs, CCodeListForm>
{
public:
    using CEntityForm<Rs, CCodeListForm>::CEntityForm;

    bool OnCommand(int nId, qintptr argument) override
    {
        if (nId != ButtonId)
            return CCodeListForm::OnCommand(nId, argument);
        const long key = this->GetRecordset() ? this->Record().*Key : 0;
        if (key == 0 || key == kPseudoNullLong)
            return true;
        if (CQelParam* param = QelGetParam())
            (param->*SetContext)(key);
        this->OpenDocument(EntriesTemplateId, nullptr);
        return true;
    }
};
