/*
 * Supplies the notification plan's heading prefix and cells, from which the base class builds the
 * pages.
 */
#include "registers/persons/view/reports/RtOsobyVyrozumeni.h"

using namespace Qt::StringLiterals;

QString CRtOsobyVyrozumeni::GetHeadingPrefix() const
{
    return u"PLÁN VYROZUMĚNÍ:   "_s;
}

// Both address cells name a telephone field too, so the telephone prints under its address; the
// mobile has a cell of its own.
std::vector<CRtOsobyPlan::SPlanCell> CRtOsobyVyrozumeni::GetPlanCells() const
{
    return {
        {.title = u"Adresa 1              telefon"_s,
         .style = m_pSmallStyle,
         .chars = 56,
         .field = u"AdresyTrv"_s,
         .telephone = u"varTelefonAdresaTrv"_s},
        {.title = u"Adresa 2              telefon"_s,
         .style = m_pSmallStyle,
         .chars = 56,
         .field = u"AdresyPrech"_s,
         .telephone = u"varTelefonAdresaPrech"_s},
        {.title = u"Mobilní telefon"_s, .style = m_pSmallStyle, .chars = 42, .field = u"varMobil"_s, .telephone = {}}};
}
