#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsZepoDoc;

// A document version prepared for the register (table ZepoDokl): the custodian's stock document
// in the register's shape, with its send state, error text and PDF. The rows arrive with node
// transfer files; the program only shows and deletes them, each with its items and its PDF.
class CRsZepoDokl : public CZyrDynCreate<CRsZepoDokl, CRsBase>
{
public:
    explicit CRsZepoDokl(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;
    // The send state of the view, after the base filter; none for the recordset of all documents.
    QString GetBaseFilter() const override;
    void DefineUniqueKey() override;
    // Joins the custodian's node by its GUID, once, so that a list can show "Uzle.NazUzlu".
    void UseCustodianNode();
    // The items go with the document, and the PDF after it.
    void InitForDelete() override;

    long m_nZepoDokl = 0;
    QString m_gZepoDokl;
    long m_nKodEvidDokl = 0;
    QString m_strIdeEvidDokl;
    CZyrDateTime m_DatEvidDokl;
    QString m_strNazOrgPrijem;
    QString m_strIcoOrgPrijem;
    long m_nKodUctSkupPrijem = 0;
    QString m_strIdeEvidSkladuPrijem;
    QString m_strNazOrgVydej;
    QString m_strIcoOrgVydej;
    long m_nKodUctSkupVydej = 0;
    QString m_strIdeEvidSkladuVydej;
    QString m_gEvidDokl;
    QString m_gUzluEvidDokl;
    CZyrDateTime m_DatEvidDoklUpd;
    long m_nPorZmeny = 0;
    long m_nKodZepoDokl = 0;
    QString m_gZepoDoklPred;
    QString m_strPopDoklZmeny;
    long m_nZepoDocPdf = 0;
    long m_nKodZepoZasl = 0;
    CZyrDateTime m_DatZepoZasl;
    QString m_strPopZepoChyba;
    QString m_strIdeSmlouvy;
    long m_nTypZpravy = 0;

    QString m_varKodUctSkupPrijem;
    QString m_varKodUctSkupVydej;
    QString m_varKodZepoDokl;
    QString m_varKodZepoZasl;
    QString m_varKodEvidDokl;
    QString m_varJePdf;

    CZyrLookup<CRsZepoDoc> m_pZepoDoc;

protected:
    // The view of one send state.
    CRsZepoDokl(CZyrDatabase* pDatabase, long sendState);

    void OnBeforeOpen() override;
    void OnRowChanged() override;
    // An export by key takes the document's items along.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;

private:
    void ClearVariables();

    long m_nSendState;
};

// The documents ready to be sent.
class CRsZepoDoklPripraveno : public CZyrDynCreate<CRsZepoDoklPripraveno, CRsZepoDokl>
{
public:
    explicit CRsZepoDoklPripraveno(CZyrDatabase* pDatabase = nullptr);
};

// The documents the register cannot take.
class CRsZepoDoklNelzeZaslat : public CZyrDynCreate<CRsZepoDoklNelzeZaslat, CRsZepoDokl>
{
public:
    explicit CRsZepoDoklNelzeZaslat(CZyrDatabase* pDatabase = nullptr);
};

// The documents sent to the register.
class CRsZepoDoklZaslano : public CZyrDynCreate<CRsZepoDoklZaslano, CRsZepoDokl>
{
public:
    explicit CRsZepoDoklZaslano(CZyrDatabase* pDatabase = nullptr);
};
