#pragma once

#include "framework/data/RsBase.h"

#include <QMap>

class CRsZpr;

// The chapters of the crisis-plan documents (table KpObj): a tree of chapters per document, each
// with its name, its text before the data part and the processor it was written for.
class CRsKpObj : public CZyrDynCreate<CRsKpObj, CRsBase>
{
public:
    explicit CRsKpObj(CZyrDatabase* pDatabase = nullptr);

    // Fills the kinds a chapter may be switched to; a document of an emergency event (a solver's
    // document) is offered fewer of them.
    void FillKindMap(bool eventDocument);
    // The caption of a kind the table holds ("Obrázky (27)"); empty for another code.
    QString GetKindCaption(long code) const;
    // The first kind whose caption is the text given; 0 when none is.
    long FindKindByCaption(const QString& caption) const;
    const QMap<long, QString>& GetKindCaptions() const { return m_kinds; }

    long m_nKpObj = 0;
    QString m_gKpObj;
    long m_nKpObjVys = 0;
    QString m_strNazKpObj;
    long m_nDocPopKpOb = 0;
    long m_nKp = 0;
    long m_nZpr = 0;
    long m_nKodTypuKpObj = 0;
    long m_nInt001 = 0;
    long m_nInt002 = 0;
    long m_nInt003 = 0;
    long m_nInt004 = 0;
    long m_nInt005 = 0;
    CZyrLookup<CRsZpr> m_pZpr;

private:
    QMap<long, QString> m_kinds;
};
