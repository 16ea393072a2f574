#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

// The chapter's crisis-management group: the lines the chapter asks for and its description.
class CKwSkupiny : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;
};
