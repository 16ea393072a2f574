#include "product/core/RsDoc.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrFieldMemo.h"
#include "product/core/QelStoredVersion.h"
#include "product/core/RsTypy.h"

namespace {

const QString kDefaultExtension = QStringLiteral("rtf");

} // namespace

CRsDoc::CRsDoc(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Doc"));
    SetGenerateKey();
    AddKeyColumn(QStringLiteral("nDoc"), &m_nDoc);
    AddGuidColumn(QStringLiteral("gDoc"), &m_gDoc);
    AddColumn(QStringLiteral("nTypuDoc"), &m_nTypuDoc);
    AddColumn(QStringLiteral("NazDoc"), &m_strNazDoc);
    AddColumn(QStringLiteral("ExtDoc"), &m_strExtDoc);
    AddColumn(QStringLiteral("IdeVerDoc"), &m_strIdeVerDoc);
    AddColumn(QStringLiteral("PorVerDoc"), &m_nPorVerDoc);
    AddColumn(QStringLiteral("OsoOpenDoc"), &m_strOsoOpenDoc);
    AddColumn(QStringLiteral("TypKomp"), &m_strTypKomp);
    AddColumn(QStringLiteral("DataDoc"), &m_DataDoc);
    AddColumn(QStringLiteral("DatOpenDoc"), &m_DatOpenDoc);
    AddLookup(&m_nTypuDoc, QStringLiteral("nTypuDoc"), std::make_unique<CRsTypy>(pDatabase));
    // A document belongs to the master it is attached to and is never matched to another one.
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsDoc::PrepareCopy()
{
    if (!CRsBase::PrepareCopy())
        return false;
    QelResetStoredVersion(m_strNazDoc, m_strIdeVerDoc, m_nPorVerDoc);
    return true;
}

bool CRsDoc::CanUpdate()
{
    if (GetMaster() && IsUsed() && m_DataDoc.GetLength() == 0) {
        UnlinkLookup(false);
        return false;
    }
    return true;
}

void CRsDoc::DefineUniqueKey()
{
    if (!IsCollectingUnique()) {
        CRsBase::DefineUniqueKey();
        return;
    }
    CZyrUniqFilter version(this);
    version.AddKey(&m_nUzlu, QStringLiteral("nUzlu"));
    version.AddText(&m_strNazDoc, QStringLiteral("NazDoc"));
    version.AddText(&m_strExtDoc, QStringLiteral("ExtDoc"));
    version.AddText(&m_strIdeVerDoc, QStringLiteral("IdeVerDoc"));
    version.AddKey(&m_nPorVerDoc, QStringLiteral("PorVerDoc"));
    AddUniqueFilter(version);
}

void CRsDoc::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    if (m_nTypuDoc == 0 || m_nTypuDoc == kPseudoNullLong) {
        const CZyrDatabase* database = GetAppDatabase();
        m_nTypuDoc = database ? database->GetTypeKey(kSystemDocumentsGuid) : 0;
    }
}

bool CRsDoc::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    QelStampStoredVersion(m_strNazDoc, m_gDoc, m_strExtDoc, kDefaultExtension, m_strIdeVerDoc, m_nPorVerDoc);
    return true;
}

QString CRsDoc::GetDataText() const
{
    if (m_DataDoc.GetData().startsWith("{\\rtf"))
        return MemoRtfToPlainText(m_DataDoc);
    QString text;
    _ZyrFieldMemoLongBinaryToStdString(m_DataDoc, text);
    return text;
}

void CRsDoc::SetData(const QByteArray& bytes)
{
    m_DataDoc.SetData(bytes);
    if (bytes.isEmpty()) {
        SetFieldNull(&m_DataDoc);
        return;
    }
    SetFieldNull(&m_DataDoc, false);
    SetFieldDirty(&m_DataDoc);
}

void CRsDoc::CopyDataFrom(const CRsDoc& source)
{
    // A detached copy, so that the two rows never share a block.
    SetData(QByteArray(source.m_DataDoc.GetData().constData(), source.m_DataDoc.GetLength()));
}

long CRsDoc::WriteCopyOf(CZyrDatabase* database, long key)
{
    if (!ZyrIsSetKey(key))
        return kPseudoNullLong;
    CRsDoc document(database);
    document.InitializeWithoutLookups();
    document.SetKeyFilter(key);
    document.OpenOrThrow();
    // A document that is gone leaves the copy without one.
    if (document.IsEOF())
        return kPseudoNullLong;
    document.SaveDataCopy();
    document.AddNew();
    document.LoadCopiedValues(false);
    document.RestoreDataCopy();
    document.PrepareCopy();
    ZyrSaveCopiedRow(document);
    return document.GetKey();
}

void CRsDoc::SaveDataCopy()
{
    m_dataCopy.SetData(QByteArray(m_DataDoc.GetData().constData(), m_DataDoc.GetLength()));
}

void CRsDoc::RestoreDataCopy()
{
    SetData(m_dataCopy.GetData());
    m_dataCopy.Free();
}
