#pragma once

#include "registers/processors/RsZpr.h"
#include "registers/processors/view/OwnerDataForm.h"

// The form of one plan processor: its own data beside a read-only picture of its organisation,
// with the organisation's activity, address, registration numbers, main contacts and its three
// contact persons.
class COrgForm : public COwnerDataForm<CRsZpr>
{
public:
    explicit COrgForm(int nTemplateId = 0);

    bool PrepareRecord(CRsZpr& processor) override;
    void OnInitialUpdate() override;

private:
    // The organisation's details that the read-only fields show, in their fields' order.
    std::vector<CZyrRecordset*> m_contacts;
    std::vector<CZyrRecordset*> m_persons;
};

// The processor form opened for a new processor.
class COrgFormAdd : public COrgForm
{
public:
    COrgFormAdd();
};
