/*
 * Binds each column of the table Zasoby to a member of the record object: the constructor names
 * the table, then registers every column with the address of the field that holds its value.
 */
#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The stock table of the benchmarks, declared as the program declares its tables.
class CRsZasoby : public CZyrDynCreate<CRsZasoby>
{
public:
    explicit CRsZasoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        // The bindings belong in the body: the members are initialised only after the base
        // constructor has returned.
        SetDefaultSQL(QStringLiteral("Zasoby"));
        AddKeyColumn(QStringLiteral("nZasoby"), &m_nZasoby);
        AddGuidColumn(QStringLiteral("gZasoby"), &m_gZasoby, 36);
        AddColumn(QStringLiteral("IdeZasoby"), &m_strIdeZasoby, 20);
        AddColumn(QStringLiteral("NazZasoby"), &m_strNazZasoby, 100);
        // The bound member is text, so it can hold decimal digits that a double would round.
        AddNumericColumn(QStringLiteral("CenaZasoby"), &m_strCenaZasoby, 19, 4);
        AddNumericColumn(QStringLiteral("MnoZasoby"), &m_strMnoZasoby, 10, 2);
        AddColumn(QStringLiteral("KoefZasoby"), &m_dKoefZasoby);
        AddColumn(QStringLiteral("DatPrij"), &m_datPrij);
        AddColumn(QStringLiteral("JeAktivni"), &m_strJeAktivni, 1);
        AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
        AddColumn(QStringLiteral("PoznZasoby"), &m_strPoznZasoby, 255);
        AddColumn(QStringLiteral("w_datupd"), &m_datUpd);
    }

    // Without an initialiser a plain number would start indeterminate, while a QString starts null
    // by itself.
    long m_nZasoby = 0;
    QString m_gZasoby;
    QString m_strIdeZasoby;
    QString m_strNazZasoby;
    QString m_strCenaZasoby;
    QString m_strMnoZasoby;
    double m_dKoefZasoby = 0;
    CZyrDateTime m_datPrij;
    QString m_strJeAktivni;
    long m_nUzlu = 0;
    QString m_strPoznZasoby;
    CZyrDateTime m_datUpd;
};
