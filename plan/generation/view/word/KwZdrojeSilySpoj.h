#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

// The force resources of the chapter's group in their order, with the names, contacts and addresses the chapter
// asks for.
class CKwZdrojeSilySpoj : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;
};
