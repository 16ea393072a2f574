#pragma once

#include "registers/processors/RsZpr.h"
#include "registers/processors/view/OwnerDataForm.h"

// The form of one plan processor: its own data beside a read-only picture of its organisation,
// with the organisation's activity, address, registration numbers, main contacts and its three
// contact persons.
class COrgForm : public COwnerDataForm<CRsZpr>
{
public:
    static constexpr int kNazZpr = 7461;
    static constexpr int kPorZpr = 9007;
    static constexpr int kCinnost = 7161;
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;
    static constexpr int kIco = 6434;
    static constexpr int kDic = 6301;
    static constexpr int kTelefon = 8012;
    static constexpr int kFax = 6352;
    static constexpr int kEmail = 6336;
    static constexpr int kWeb = 8141;
    static constexpr int kKontakt1 = 6960;
    static constexpr int kKontakt2 = 6961;
    static constexpr int kKontakt3 = 6962;
    static constexpr int kKontaktniOsoby = 7523;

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
