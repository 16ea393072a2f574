#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/util/ZyrDateTime.h"

// A row of the personnel database's person view QELZYR_OSOBY: one address of a person with his
// unit, function and contacts. The view belongs to the outside database, which is only read: the
// recordset has no key, GUID or node column.
class CRsQelzyrOsoby : public CZyrDynCreate<CRsQelzyrOsoby, CZyrRecordset>
{
public:
    // The address kind of the rows the person update reads.
    static inline const QString kPermanentAddressCondition = QStringLiteral("ADRESA_TYP = '2'");

    explicit CRsQelzyrOsoby(CZyrDatabase* pDatabase = nullptr);

    QString m_strAdresaTyp;
    QString m_strTitulPred;
    QString m_strJmeno;
    QString m_strPrijmeni;
    QString m_strTitulZa;
    QString m_strOsobniCislo;
    QString m_strUlice;
    QString m_strCisloPop;
    QString m_strCisloOrient;
    QString m_strPsc;
    QString m_strObec;
    QString m_strCastObce;
    QString m_strPosta;
    QString m_strOrgjNazev;
    QString m_strOrgjKod;
    QString m_strNazevFunkce;
    QString m_strLinka;
    QString m_strMobilPrac;
    QString m_strMobilPriv;
    QString m_strEmailPrac;
    QString m_strEmailPriv;
    CZyrDateTime m_datDatumNaroz;
    QString m_strRodneCislo;
};
