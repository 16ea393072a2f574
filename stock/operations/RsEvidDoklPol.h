#pragma once

#include "framework/data/system/RsBase.h"

class CRsAnZdrojeProstr;
class CRsEvidDokl;

// An item of a stock document (table EvidDoklPol): the accounting item it moves, the quantity, the
// direction (Znam 1 in, 0 out) and a selling price. A resource stands at most once in one document
// of a node. The outgoing item of a transfer is linked to its incoming item, which follows it on
// save and goes with it on delete.
class CRsEvidDoklPol : public CZyrDynCreate<CRsEvidDoklPol, CRsBase>
{
public:
    // The detail through which a transfer's outgoing item carries its incoming item along.
    static inline const QString kLinkDetail = QStringLiteral("nEvidDoklPol_EvidDoklPolVaz");

    explicit CRsEvidDoklPol(CZyrDatabase* pDatabase = nullptr);

    // The current result row's quantity in the means' auxiliary and handling units, from the
    // columns the list selected (none leaves the text empty), whole when the means round it.
    static void ComposeUnitQuantities(CZyrRecordset& rows, QString& auxiliary, QString& handling);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void InitForDelete() override;
    void ClearLookupText() override;

    long m_nEvidDoklPol = 0;
    QString m_gEvidDoklPol;
    long m_nEvidDokl = 0;
    long m_nAnZdroje = 0;
    long m_nZnam = kPseudoNullLong;
    long m_nPlocha = 0;
    QString m_strMno;
    QString m_strCenJednProd;
    QString m_strCenCelkProd;
    QString m_strDokumentace;
    QString m_strIdeEvidPlan;
    long m_nTypEvidPlan = 0;

    // What a new item takes: the stock forms set the quantity and their document's direction.
    QString m_strDefaultMno;
    long m_nDefaultZnam = kPseudoNullLong;

    // Shown beside the item: the character of the means, the value at the accounting price, the
    // quantity in the means' auxiliary and handling units, the warehouse kind and the reason.
    QString m_varNazChar;
    QString m_varCenCelk;
    QString m_varMnoPom;
    QString m_varMnoMan;
    QString m_varKodSkladu;
    QString m_varKodDuvodu;

    CZyrLookup<CRsEvidDokl> m_pEvidDokl;
    CZyrLookup<CRsAnZdrojeProstr> m_pAnZdroje;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    bool BeforeDelete() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    void DefineUniqueKey() override;

private:
    // The accounting item and its means row that an item of a document owning them takes along.
    void OwnItemResources();
    // Gives up the owned accounting item, and its means row, that another row still uses.
    void KeepSharedResources();

    // The item is deleted with a document that owns its accounting item and means row.
    bool m_bOwnsItemResources = false;
};
