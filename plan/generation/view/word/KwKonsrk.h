#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

class CRsAnPrj;

// A national crisis-response card for each selected measure of the plan's processor.
class CKwKonsrk : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;

private:
    void WriteNsrkCard(CRsAnPrj& measure);
    void WriteNsrkStep(CRsAnPrj& step, int n);
    void WriteNsrkSubStep(CRsAnPrj& subStep);
};
