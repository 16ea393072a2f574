#pragma once

#include "framework/data/system/RsBase.h"

class CRsKpObj;

// The definition rows of a general-overview chapter (table KpTab): the columns it shows, the
// filter conditions on its rows and its sort keys, one kind per row. A row is numbered within
// its chapter, kind and node; its texts say what the codes and the stored column mean.
class CRsKpTab : public CZyrDynCreate<CRsKpTab, CRsBase>
{
public:
    static constexpr long kKindColumn = 0;
    static constexpr long kKindFilter = 1;
    static constexpr long kKindSort = 2;

    explicit CRsKpTab(CZyrDatabase* pDatabase = nullptr);
    // Without the chapter lookup unless asked for.
    CRsKpTab(CZyrDatabase* pDatabase, bool attachLookup);
    ~CRsKpTab() override;

    // The kind the class stands for; the null marker for all rows.
    virtual long GetRowKind() const { return kPseudoNullLong; }

    bool PrepareCopy() override;
    // A recordset of one kind keeps to its rows under whichever alias it opens.
    QString GetBaseFilter() const override;

    long m_nKpTab = 0;
    QString m_gKpTab;
    long m_nKpObj = 0;
    long m_nKodKpTab = 0;
    long m_nPorCisKpTab = 0;
    QString m_strSloupec;
    long m_nSirka = 0;
    long m_nZarovnani = 0;
    QString m_strVlastni;
    long m_nPodminka = 0;
    QString m_strHodnota;
    long m_nSpojeni = 0;
    long m_nSmer = 0;

    QString m_varSloupec;
    QString m_varZarovnani;
    QString m_varPodminka;
    QString m_varHodnota;
    QString m_varSpojeni;
    QString m_varSmer;

    // When greater than 0, a copy of the row goes to this chapter.
    long m_nTargetKpObj = 0;

    CZyrLookup<CRsKpObj> m_pKpObj;

    // Turns a stored column of the chapter's source list into its caption; set once by the view
    // layer, which knows the lists (no caption without it).
    using ColumnCaption = QString (*)(long templateId, const QString& column);
    static void SetColumnCaption(ColumnCaption caption) { s_columnCaption = caption; }

protected:
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    // A pending new row that is still blank declares no key, so that the framework does not
    // write it.
    void DefineUniqueKey() override;
    virtual bool IsBlank() const { return false; }

private:
    void InitColumns();
    void ClearTexts();
    QString ColumnCaptionOf(const QString& column, long chapter);

    static inline ColumnCaption s_columnCaption = nullptr;
};

// The column rows of a chapter.
class CRsKpTabCol : public CZyrDynCreate<CRsKpTabCol, CRsKpTab>
{
public:
    explicit CRsKpTabCol(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
    long GetRowKind() const override { return kKindColumn; }

protected:
    bool IsBlank() const override;
};

// The filter rows of a chapter.
class CRsKpTabFilter : public CZyrDynCreate<CRsKpTabFilter, CRsKpTab>
{
public:
    explicit CRsKpTabFilter(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
    long GetRowKind() const override { return kKindFilter; }

protected:
    bool IsBlank() const override;
};

// The sort rows of a chapter.
class CRsKpTabSort : public CZyrDynCreate<CRsKpTabSort, CRsKpTab>
{
public:
    explicit CRsKpTabSort(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) {}
    long GetRowKind() const override { return kKindSort; }

protected:
    bool IsBlank() const override;
};
