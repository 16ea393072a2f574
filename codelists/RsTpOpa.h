#pragma once

#include "framework/data/system/RsBase.h"

// The catalogue of typical measures (table TpOpa): a tree of numbered measures with their
// description, which may run on from NazTpOpa into Naz2TpOpa, and the bodies that order, prepare,
// carry out and cooperate on each. The list reads the full description and the two parts of the
// measure number as computed columns.
class CRsTpOpa : public CZyrDynCreate<CRsTpOpa, CRsBase>
{
public:
    explicit CRsTpOpa(CZyrDatabase* pDatabase = nullptr);

    // A description too long for NazTpOpa split at exactly the column's size.
    void SplitTpOpaName(const QString& text, QString& first, QString& second) const;

    long m_nTpOpa = 0;
    QString m_gTpOpa;
    long m_nTpOpaVys = 0;
    long m_nKodTpOpa = 0;
    QString m_strIdeTpOpa;
    QString m_strNazTpOpa;
    QString m_strNaz2TpOpa;
    long m_nPorTpOpa = 0;
    QString m_strSkupTpOpa;
    QString m_strWbsTpOpa;
    QString m_strToNariz;
    QString m_strToOrgan;
    QString m_strToSpolup;
    QString m_strToProvadi;
    QString m_strToNormy;
    QString m_strToPredp;
    QString m_strToStav;
    QString m_strToPozn;
    QString m_strJePlatny;
    QString m_strToNcrs;

    QString m_varNazCelkTpOpa;
    QString m_varIdeObl;
    QString m_varIdeOper;

protected:
    void SetDefaultValues() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void ClearComputedFields() override;

private:
    // The full description and the parts of the number from the row's texts.
    void Compute(const QString& name, const QString& name2, const QString& number);
};

// The area and operation parts of a measure number: a number with exactly four dots gives its
// last two characters as the operation and the rest as the area; any other is all area.
void SplitTpOpaIdent(const QString& number, QString& area, QString& operation);
