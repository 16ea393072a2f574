#pragma once

#include "framework/data/system/RsBase.h"

// The product's recordset over the generic code tree Typy: a tree whose names are unique among
// the children of one parent, ordered among siblings and numbered by outline.
class CRsTypy : public CZyrDynCreate<CRsTypy, CRsBase>
{
public:
    explicit CRsTypy(CZyrDatabase* pDatabase = nullptr);

    // The parent (0 and NULL both mean none) and the name.
    void DefineUniqueKey() override;

    long m_nTypu = 0;
    QString m_gTypu;
    long m_nTypuVys = 0;
    long m_nTypuKmen = 0;
    QString m_strNazTypu;
    QString m_strJePlatny;
    long m_nPorTypu = 0;
    QString m_strWbsTypu;
    QString m_strPopTypu;
    QString m_strJePosledni;

protected:
    void SetDefaultValues() override;
};
