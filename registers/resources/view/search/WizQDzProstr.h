#pragma once

#include "query/view/pages/WizQPage.h"

// The catalogue of material means: the classification, flags and an overview that also changes
// the condition.
class CWizQDzProstr : public CWizQPage
{
public:
    static constexpr long kParametry = 9;
    static constexpr long kSoupravy = 11;
    static constexpr long kKatalogNazvu = 20;

    CWizQDzProstr();
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};

// The catalogue of services.
class CWizQDzSluzby : public CWizQPage
{
public:
    CWizQDzSluzby();
};
