#pragma once

#include "setup/view/ZyrSetPage.h"

#include <memory>

namespace Ui {
class ZyrSetPageExIntro;
}

// The wizard's introduction page: what the installer will do.
class CZyrSetPageExIntro : public CZyrSetPage
{
public:
    CZyrSetPageExIntro();
    ~CZyrSetPageExIntro() override;

private:
    std::unique_ptr<Ui::ZyrSetPageExIntro> m_ui;
};
