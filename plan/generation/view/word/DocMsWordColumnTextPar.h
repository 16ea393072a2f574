#pragma once

#include "framework/office/ZyrMsWordColumn.h"

#include <memory>

class CZyrDatabase;

// The name column of a table of means, services or resources: under each name, in the same cell, the parameters
// that the owners of that name have in the node, with their values and notes.
class CDocMsWordColumnTextPar : public CZyrMsWordColumn
{
public:
    enum EKind
    {
        kMeans = 0,
        kServices = 1,
        kResources = 2,
    };

    CDocMsWordColumnTextPar(const QString& field, int headerId, int width);
    ~CDocMsWordColumnTextPar() override;

    // Prepares the parameters of the rows' kind of owner; before the table is exported.
    void BuildText(EKind kind, long node, CZyrDatabase* database);
    void WriteCell(CZyrRecordset& recordset, CZyrMsWord& word) override;

private:
    // The parameter's value as the user reads it.
    QString ValueText(CZyrRecordset& parameters) const;

    // The column of the parameter recordset that holds the owner's name.
    QString m_strNameColumn;
    long m_nNode = 0;
    std::unique_ptr<CZyrRecordset> m_pParameters;
    EKind m_eKind = kMeans;
};
