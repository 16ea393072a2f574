#include "setup/view/ZyrSetPageExIntro.h"

#include "setup/ZyrSetStrings.h"
#include "ui_ZyrSetPageExIntro.h"

CZyrSetPageExIntro::CZyrSetPageExIntro()
    : CZyrSetPage(kIdsSetIntroCaption), m_ui(std::make_unique<Ui::ZyrSetPageExIntro>())
{
    m_ui->setupUi(this);
}

CZyrSetPageExIntro::~CZyrSetPageExIntro() = default;
