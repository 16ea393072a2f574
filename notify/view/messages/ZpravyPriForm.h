#pragma once

#include "notify/messages/RsZpravyPri.h"
#include "product/entity/bases/EntityForm.h"

// One received message with its whole text joined from its parts.
class CZpravyPriForm : public CEntityForm<CRsZpravyPri>
{
public:
    CZpravyPriForm();

protected:
    void OnRecordShown() override;
};
