#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

// The overview table of the processor's national crisis-response measures: the columns the chapter gives a width.
class CKwPrnsrk : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;
};
