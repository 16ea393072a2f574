#pragma once

#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/forces/ZdrojeList.h"

// The forces: who supplies people for crisis management, in which group, with the head counts,
// the processor, the workplace and the contract. Opened from a record of another register, it
// shows that record's forces only.
class CZdrojeSilyList : public CZdrojeList<CRsAnZdrojeSily>
{
public:
    CZdrojeSilyList();

    bool AcceptRecord(CRsAnZdrojeSily& forces) override;
    void DefineColumns() override;
};
