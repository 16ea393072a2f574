#pragma once

#include "product/entity/EntityForm.h"
#include "registers/warehouses/RsZasoby.h"

// One supply of the context processor: the means of the catalogue with its type and unit, the
// supplier, the processor's responsible person, the warehouse with its building and the quantity
// available. New supplies are added only for a processor.
class CZasobyForm : public CEntityForm<CRsZasoby>
{
public:
    static constexpr int kNazOrgZpr = 7461;
    static constexpr int kZasoba = 6356;
    static constexpr int kNazProstr = 7355;
    static constexpr int kPickProstr = 7705;
    static constexpr int kProstrVice = 6265;
    static constexpr int kNazTypu = 7415;
    static constexpr int kNazOrgDod = 7286;
    static constexpr int kPickOrgDod = 7673;
    static constexpr int kOrgDodVice = 6235;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kOsobaVice = 6249;
    static constexpr int kIdeOsoby = 6520;
    static constexpr int kNazSkladu = 7374;
    static constexpr int kPickSkladu = 7711;
    static constexpr int kSkladVice = 6269;
    static constexpr int kNazBudovy = 7156;
    static constexpr int kMnoZasoby = 7114;
    static constexpr int kIdeMJ = 6496;

    CZasobyForm();

    bool PrepareRecord(CRsZasoby& supply) override;
    void OnInitialUpdate() override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    bool OnCommand(int nId, qintptr argument) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;
    bool CanAddNew() override;

protected:
    void OnRecordShown() override;

private:
    QString ControlText(int nId) const;
    // The unit of the picked means, into the means lookup and its combo.
    void TakeMeansUnit(long nProstr);

    // The context processor, taken when the form is constructed, and its organisation, read
    // when the form gets its recordset; 0 when none.
    long m_nZpr = 0;
    long m_nOrg = 0;
    // The context processor's name and its organisation's, as the form shows them.
    QString m_strProcessor;
};

// The supply form opened on a new supply.
class CZasobyFormAdd : public CZasobyForm
{
public:
    CZasobyFormAdd() { SetAddForm(true); }
};
