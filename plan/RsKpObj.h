#pragma once

#include "framework/data/system/RsBase.h"

#include <QMap>

class CKpObjParam;
class CRsDoc;
class CRsKp;
class CRsObr;
class CRsSkupiny;
class CRsSoub;
class CRsTypy;
class CRsZpr;

// The chapters of the crisis-plan documents (table KpObj): a tree of chapters per document below
// one root chapter, numbered by parent and order, each with its kind, its settings, its three
// texts and optionally a file, a picture and a group.
class CRsKpObj : public CZyrDynCreate<CRsKpObj, CRsBase>
{
public:
    explicit CRsKpObj(CZyrDatabase* pDatabase = nullptr);
    ~CRsKpObj() override;

    // Fills the kinds a chapter may be switched to; a document of an emergency event (a solver's
    // document) is offered fewer of them.
    void FillKindMap(bool eventDocument);
    // The caption of a kind the table holds ("Obrázky (27)"); empty for another code.
    QString GetKindCaption(long code) const;
    // The first kind whose caption is the text given; 0 when none is.
    long FindKindByCaption(const QString& caption) const;
    // Writes every field of the block into the columns of the same name, empty ones included.
    void SetParam(const CKpObjParam& param);
    const QMap<long, QString>& GetKindCaptions() const { return m_kinds; }

    // The chapter's title, the document's name for the root, with the node of another node's row.
    QString GetLabel();
    // Deletes the chapters of the condition, each with its whole subtree deepest first, as a step of
    // the running command.
    static void DeleteSubtrees(CZyrDatabase* pDatabase, const QString& condition);
    // Gives a chapter of an emergency event's document without any data row one that names the
    // event's measure project. False when a row was added or could not be, or the chapter or its
    // data could not be read (the caller then refreshes its record); true when nothing was needed.
    static bool CheckPrj(long chapter, CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;
    bool PrepareCopy() override;

    static constexpr int kTitleIndent = 4;

    long m_nKpObj = 0;
    QString m_gKpObj;
    long m_nKpObjVys = 0;
    long m_nKp = 0;
    long m_nZpr = 0;
    long m_nTypuKrizStavu = 0;
    long m_nTypuKpObj = 0;
    long m_nTypuKpObj2 = 0;
    long m_nObr = 0;
    long m_nSoub = 0;
    long m_nSkupiny = 0;
    long m_nKodTypuKpObj = 0;
    long m_nKodTab = 0;
    QString m_strNazKpObj;
    QString m_strNazZalozky;
    long m_nDocPopKpOb = 0;
    long m_nDocPopKpObZa = 0;
    long m_nDocKomentar = 0;
    QString m_strJeNovaSekce;
    long m_nPorKpObj = 0;
    QString m_strGidTemplKpObj;
    QString m_strGidUzlu;
    QString m_strGidKpObj;
    QString m_strWbsKpObj;
    // JeOpaList to JeSloUko, in the order of the table.
    QString m_strSectionFlags[16];
    // Log001 to Log020 (Log015: landscape), Char001 to Char003, Des001 to Des004.
    QString m_strLog[20];
    static constexpr size_t kLog015 = 14;
    QString m_strChar[3];
    long m_nInt001 = 0;
    long m_nInt002 = 0;
    long m_nInt003 = 0;
    long m_nInt004 = 0;
    long m_nInt005 = 0;
    QString m_strDes[4];
    QString m_strJeNazSkryt;
    long m_nKodSestavy = 0;
    long m_nTabSirka = 0;
    QString m_strJeSpojRadky;
    QString m_strJeZahlaviSkryt;
    QString m_strJeZapatiSkryt;
    // The title indented by the chapter's level.
    QString m_varNazKpObjTree;

    // A new row's document, and the target document of a copy, when greater than 0.
    long m_nDefaultKp = 0;
    // The copy's parent, whether its order is given again, its processor when greater than 0 and its
    // title when not empty.
    long m_nCopyKpObjVys = kPseudoNullLong;
    bool m_bCopyResetOrder = false;
    long m_nCopyZpr = 0;
    QString m_strCopyNazKpObj;

    CZyrLookup<CRsKp> m_pKp;
    CZyrLookup<CRsZpr> m_pZpr;
    CZyrLookup<CRsTypy> m_pTypyKrizStavu;
    CZyrLookup<CRsTypy> m_pTypyKpObj;
    CZyrLookup<CRsTypy> m_pTypyKpObj2;
    CZyrLookup<CRsObr> m_pObr;
    CZyrLookup<CRsSoub> m_pSoub;
    CZyrLookup<CRsSkupiny> m_pSkupiny;
    CZyrLookup<CRsDoc> m_pDocPopKpOb;
    CZyrLookup<CRsDoc> m_pDocPopKpObZa;
    CZyrLookup<CRsDoc> m_pDocKomentar;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    bool BeforeDelete() override;

private:
    QMap<long, QString> m_kinds;
};
