#pragma once

#include "framework/data/system/RsBase.h"

class CRsTypy;

// A kind of difference that the comparison with the register found (table ZepoKont); the kind is a
// built-in code-list row whose parent names the compared area.
class CRsZepoKont : public CZyrDynCreate<CRsZepoKont, CRsBase>
{
public:
    explicit CRsZepoKont(CZyrDatabase* pDatabase = nullptr);

    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    long m_nZepoKont = 0;
    QString m_gZepoKont;
    long m_nPorZepoKont = 0;
    long m_nTypuKont = 0;

    CZyrLookup<CRsTypy> m_pTypyKont;

protected:
    // The differences of the kind go with it.
    void InitForDelete() override;
};
