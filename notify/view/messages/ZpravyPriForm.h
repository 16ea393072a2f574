#pragma once

#include "notify/messages/RsZpravyPri.h"
#include "product/entity/EntityForm.h"

// One received message with its whole text joined from its parts.
class CZpravyPriForm : public CEntityForm<CRsZpravyPri>
{
public:
    static constexpr int kDatPrijeti = 6135;
    static constexpr int kTextMulti = 8015;
    static constexpr int kTextZpravy = 8016;
    static constexpr int kKodSpoje = 6931;
    static constexpr int kOdesilatel = 7495;
    static constexpr int kDatVytvoreni = 6149;
    static constexpr int kMultiPor = 7130;
    static constexpr int kMultiMno = 7127;
    static constexpr int kIdeZpravy = 6575;

    CZpravyPriForm();

protected:
    void OnRecordShown() override;
};
