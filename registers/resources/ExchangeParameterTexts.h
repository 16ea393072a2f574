#pragma once

#include <QString>
#include <memory>

class CRsAnZdrojePar;
class CZyrDatabase;
class CZyrRecordset;

// The exchange dates of a resource as texts beside a view's rows: the values of its parameters
// "Doba obměny ode dne", "Doba obměny do dne" and "Doba expirace do dne", each with its note.
class CExchangeParameterTexts
{
public:
    explicit CExchangeParameterTexts(CZyrDatabase* database);
    ~CExchangeParameterTexts();
    CExchangeParameterTexts(const CExchangeParameterTexts&) = delete;
    CExchangeParameterTexts& operator=(const CExchangeParameterTexts&) = delete;

    // The six texts as the view's pseudo-columns.
    void AddVariables(CZyrRecordset& view);
    void Clear();
    bool IsEmpty() const;
    // The texts of the resource's parameters, read one query per call; of two of a type the one
    // changed later wins, its empty note too. Throws when the parameters cannot be read.
    void Read(long resource);

    QString m_varOP_ObmenaOd;
    QString m_varOP_ObmenaDo;
    QString m_varOP_ExpirDo;
    QString m_varOP_ObmenaOd_Pozn;
    QString m_varOP_ObmenaDo_Pozn;
    QString m_varOP_ExpirDo_Pozn;

private:
    std::unique_ptr<CRsAnZdrojePar> m_pParameters;
};
