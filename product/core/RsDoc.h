#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/platform/db/LongBinary.h"

// Stored documents (table Doc): rich-text descriptions and attached files as binary data. An
// entity refers to its document by key and attaches a CRsDoc as an owned lookup, so that the
// document is read with the entity, saved before it and deleted with it. Every save raises the
// version order, a nameless document is named after its GUID, a document without data is never
// written for its master, and the data can be set aside and put back so that a copied entity
// gets its own copy of each document.
class CRsDoc : public CZyrDynCreate<CRsDoc, CRsBase>
{
public:
    // The built-in document type of documents saved without one.
    static inline const QString kSystemDocumentsGuid = QStringLiteral("AFD886F5-7632-4EB6-9F5E-4F5D93C7A9B2");

    explicit CRsDoc(CZyrDatabase* pDatabase = nullptr);

    bool PrepareCopy() override;
    // Attached to a master with no data: the master's reference is dropped and nothing written.
    bool CanUpdate() override;
    void DefineUniqueKey() override;

    // The document as text: RTF without its control words and groups, other data as it stands.
    QString GetDataText() const;
    // This row's data becomes a copy of the source's (NULL when the source has none).
    void CopyDataFrom(const CRsDoc& source);
    // Writes a copy of the document with the key, its data included, as a row of this node; its new
    // key, or the pseudo-NULL key when there is no key or no such document.
    static long WriteCopyOf(CZyrDatabase* database, long key);
    // Sets the data aside, puts it back into the row (NULL when there was none), or drops it.
    void SaveDataCopy();
    void RestoreDataCopy();
    void FreeDataCopy() { m_dataCopy.Free(); }

    long m_nDoc = 0;
    QString m_gDoc;
    long m_nTypuDoc = 0;
    QString m_strNazDoc;
    QString m_strExtDoc;
    QString m_strIdeVerDoc;
    long m_nPorVerDoc = 0;
    QString m_strOsoOpenDoc;
    QString m_strTypKomp;
    CLongBinary m_DataDoc;
    CZyrDateTime m_DatOpenDoc;

protected:
    void SetDefaultValues() override;
    bool BeforeSave() override;

private:
    // Puts the bytes into DataDoc and marks it for writing, or marks it NULL when there are none.
    void SetData(const QByteArray& bytes);

    CLongBinary m_dataCopy;
};
