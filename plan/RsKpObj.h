#pragma once

#include "framework/data/RsBase.h"

// The chapters of the crisis-plan documents (table KpObj): a tree of chapters per document, each
// with its name, its text before the data part and the processor it was written for.
class CRsKpObj : public CZyrDynCreate<CRsKpObj, CRsBase>
{
public:
    explicit CRsKpObj(CZyrDatabase* pDatabase = nullptr);

    long m_nKpObj = 0;
    QString m_gKpObj;
    long m_nKpObjVys = 0;
    QString m_strNazKpObj;
    long m_nDocPopKpOb = 0;
    long m_nKp = 0;
    long m_nZpr = 0;
    long m_nInt001 = 0;
    long m_nInt002 = 0;
    long m_nInt003 = 0;
    long m_nInt004 = 0;
    long m_nInt005 = 0;
};
