#pragma once

#include "stock/reports/view/ObratySum.h"
#include "stock/reports/view/TrEvidWrdObraty.h"

#include <map>

class CRsEvidDoklStavyObraty;

// The overview of stock state and turnover of the rows a state-and-turnover list shows: the
// document overview's layout with the place column, rows without any figure left out, sums per
// sub-item and nomenclature, and a recap of the stock per nomenclature at the end.
class CTrEvidWrdStavyObraty : public CTrEvidWrdObraty
{
public:
    explicit CTrEvidWrdStavyObraty(QObject* owner);
    ~CTrEvidWrdStavyObraty() override;

    void SetSource(const CRsEvidDoklStavyObraty& list);

protected:
    const char* OrganisationColumn() const override;
    const std::vector<SColumn>& Columns() const override;
    std::unique_ptr<CObratySum> NewSum() const override;
    void WriteClassRow() override;
    void WriteClassEnd() override;
    void WriteItemEnd() override;
    void WriteReportEnd() override;

private:
    CObratyStavySum m_nomenSum;
    CObratyStavySum m_podpolSum;
    QString m_strPodpol;
    // The stock and its value per nomenclature, in ascending order of its text.
    std::map<QString, CObratyStavySum> m_recap;
};
