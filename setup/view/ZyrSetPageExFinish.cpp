#include "setup/view/ZyrSetPageExFinish.h"

#include "setup/ZyrSetStrings.h"
#include "ui_ZyrSetPageExFinish.h"

CZyrSetPageExFinish::CZyrSetPageExFinish()
    : CZyrSetPage(kIdsSetFinishCaption), m_ui(std::make_unique<Ui::ZyrSetPageExFinish>())
{
    m_ui->setupUi(this);
}

CZyrSetPageExFinish::~CZyrSetPageExFinish() = default;
