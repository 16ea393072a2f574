#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

class CRsAnPrj;

// A catalogue sheet of the 2024 form for each selected measure of the plan's processor.
class CKwKl24 : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;

private:
    void WriteSheet2024(CRsAnPrj& measure);
    void WriteSheet2024Step(CRsAnPrj& step, int n);
    void WriteSheet2024SubStep(CRsAnPrj& subStep);
};
