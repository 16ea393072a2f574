#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class CRsAnZdroje;
class CRsSmlouvyProstr;

// Posts a stock document onto the states of its accounting items, or takes a posted one off them
// again: each run moves every item's quantity the way the document's kind and mark say, flips the
// mark JeStavAkt and lists the accounting items left below zero.
class CTrEvidDoklZpr : public CZyrTransaction
{
public:
    CTrEvidDoklZpr(long nEvidDokl, QObject* parent);

    bool Exec() override;

    // Raises the Czech text of the first rule of the contract that a receipt's or an issue's item
    // breaks; returns when it keeps them or nothing can be checked.
    static void CheckContract(long documentContract, long resourceContract, long resourceKey, long kind,
                              const QString& identifier, CRsSmlouvyProstr& contractMeans, CRsAnZdroje& resources,
                              const QString& sellingPrice);

private:
    long m_nEvidDokl;
};
