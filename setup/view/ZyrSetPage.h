#pragma once

#include <QWizardPage>

// A page of the installer's wizard: its caption and the installer's header over it.
class CZyrSetPage : public QWizardPage
{
protected:
    explicit CZyrSetPage(int captionId);
};
