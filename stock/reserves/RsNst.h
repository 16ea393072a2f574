#pragma once

#include "framework/data/system/RsBase.h"
#include "product/core/CodeList.h"

class CRsSoub;

// The direction of a transfer file: from the custodian or for the custodian.
struct CTypNst : CCodeList
{
    CTypNst() : CCodeList({"Od ochr.", "Pro ochr."}) {}
};

// A transfer file kept by the node (table Nst) with its bytes in a stored file it owns: an archive
// file imported by hand, or an update file that a sending command made for a target node. Without a
// kind the recordset sees both kinds; the kind classes see and save one.
class CRsNst : public CZyrDynCreate<CRsNst, CRsBase>
{
public:
    static constexpr long kArchiv = 0;
    static constexpr long kUpdate = 1;
    static constexpr long kOdOchr = 0;
    static constexpr long kProOchr = 1;
    // The largest file stored, in whole KB.
    static constexpr qint64 kMaxFileKb = 1024000;

    explicit CRsNst(CZyrDatabase* pDatabase = nullptr);
    ~CRsNst() override;

    // The refusal of a file that may not be stored for its size; empty when it may.
    static QString FileSizeError(const QString& path);
    // The refusal of a file whose extension does not begin with "nst"; empty when it does.
    static QString FileExtensionError(const QString& path);

    QString GetBaseFilter() const override;
    void ClearLookupText() override;
    // The stored file goes with the row.
    void InitForDelete() override;
    // Initializes the recordset with its stored file joined, as every view and the update-file store read it.
    void InitializeWithStoredFile();
    // The kind the class fixes, the pseudo-null for both kinds.
    long GetKind() const { return m_nKind; }

    long m_nNst = 0;
    QString m_gNst;
    long m_nSoub = 0;
    QString m_strIdeNst;
    QString m_strNazNst;
    QString m_strGidUzlu;
    QString m_strPoznNst;
    QString m_strJeProAkt;
    QString m_strJeVAkt;
    long m_nTypNst = 0;
    long m_nKodNst = 0;
    // The text of the direction.
    QString m_varTyp;

    CZyrLookup<CRsSoub> m_pSoub;

protected:
    void SetKind(long kind) { m_nKind = kind; }
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    void ClearComputedFields() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    // The kind, then the identifier numbered within the node and kind, then the name after it.
    bool BeforeSave() override;
    // The identifier and the name once per node and kind.
    void DefineUniqueKey() override;

private:
    long m_nKind = kPseudoNullLong;
};

// The archive files.
class CRsNstArchiv : public CZyrDynCreate<CRsNstArchiv, CRsNst>
{
public:
    explicit CRsNstArchiv(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) { SetKind(kArchiv); }
};

// The update files.
class CRsNstUpdate : public CZyrDynCreate<CRsNstUpdate, CRsNst>
{
public:
    explicit CRsNstUpdate(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase) { SetKind(kUpdate); }
};
