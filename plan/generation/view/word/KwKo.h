#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

#include <QString>

class CRsAnPrj;
class CRsAnPrjStru;
class CRsKpData;

// Chapter kind 52 "Karty opatření": one measure card per linked measure, each after the first on a new page: a
// bordered table of the measure, who orders, performs and cooperates, three long texts and the activities of its
// steps and sub-steps.
class CKwKo : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;

    void Write() override;

private:
    void WriteMeasureCard(CRsKpData& link);
    // The header row of one step, then its sub-steps.
    void WriteCardStep(CRsAnPrjStru& steps, bool first);
    void WriteCardSubStep(CRsAnPrjStru& subSteps, int number);
    // The name, with the description and the note as the chapter asks.
    QString MeasureText(CRsAnPrj& measure);
};
