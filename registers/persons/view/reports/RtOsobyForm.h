#pragma once

#include "product/entity/bases/RtForm.h"

class CRsOsoby;

// The personal card: one card per person of the calling list (every person the recordset admits
// when called without one), with the person's name, address, data, main function and a table of
// the person's contacts.
class CRtOsobyForm : public CRtForm
{
public:
    static constexpr int kTitleId = 2057;

    CRtOsobyForm();

    void Build() override;

    // The persons as the person reports read them: organisation and permanent address joined, and
    // the functions with their units under the relation the filters of the person lists name.
    static void JoinPersonCard(CRsOsoby& persons);

private:
    void AddPersonBlock(CZyrReportBar* pBand);
    void AddPersonFunctionBlock(CZyrReportBar* pBand);
    void AddPersonContactTable(CZyrReportBar* pDetail, CZyrReportBar* pHead);

    QRect m_functionsBox;
};
