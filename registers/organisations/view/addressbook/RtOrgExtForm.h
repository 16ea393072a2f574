#pragma once

#include "product/entity/bases/RtForm.h"

// The organisation card: one card per organisation of the calling list (every organisation the
// recordset admits when called without one), with its name and seat, main contacts,
// classification and three contact persons.
class CRtOrgExtForm : public CRtForm
{
public:
    static constexpr int kTitleId = 2050;

    CRtOrgExtForm();

    void Build() override;

private:
    void AddOrgNameBlock(CZyrReportBar* pBand);
    void AddOrgClassBlock(CZyrReportBar* pBand);
    void AddOrgContactPersons(CZyrReportBar* pBand);

    QRect m_nameBox;
    QRect m_classBox;
};
