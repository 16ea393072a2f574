#pragma once

#include "measures/view/OpaKpFormBase.h"

// One measure of a processor's crisis plan, or in solver mode one measure solving an emergency
// event: its name and identifier, its group and sheet flags or its start, its description, who is
// responsible for it and how it is managed; its catalogue sheet and measure card open beside it.
class COpaKpForm : public COpaKpFormBase
{
public:
    static constexpr int kNazAnPrj = 7143;
    static constexpr int kIdeAnPrj = 6443;
    static constexpr int kPoznAnPrj = 8796;
    static constexpr int kNazAnPrjSkup = 7145;
    static constexpr int kDatZac = 6151;
    static constexpr int kDatZacHod = 6160;
    static constexpr int kJeKatList = 6682;
    static constexpr int kJeKartaOpatr = 6683;
    static constexpr int kJeKartaNsrk = 6684;
    static constexpr int kIdeNcrs = 8789;
    static constexpr int kKatListVice = 6234;
    static constexpr int kKartaVice = 6236;
    static constexpr int kCasUkolMax = 8787;
    static constexpr int kPopis = 6307;

    COpaKpForm();

    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
