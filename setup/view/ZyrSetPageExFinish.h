#pragma once

#include "setup/view/ZyrSetPage.h"

#include <memory>

namespace Ui {
class ZyrSetPageExFinish;
}

// The wizard's final page: the choices are complete.
class CZyrSetPageExFinish : public CZyrSetPage
{
public:
    CZyrSetPageExFinish();
    ~CZyrSetPageExFinish() override;

private:
    std::unique_ptr<Ui::ZyrSetPageExFinish> m_ui;
};
