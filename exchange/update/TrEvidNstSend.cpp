#include "exchange/update/TrEvidNstSend.h"

#include "exchange/update/QelUpdateFileStore.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/QelShellApp.h"

#include <algorithm>

namespace {

int OwnDesignation()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelShellContext* context = app ? app->GetContext() : nullptr;
    return context ? context->GetNodeDesignation() : 0;
}

} // namespace

CTrEvidNstSend::CTrEvidNstSend(const CTrEvidNstFamily& family, QObject* listWindow, long kind, std::vector<long> keys)
    : CZyrTransaction(listWindow), m_keys(std::move(keys)), m_nKind(kind), m_family(family)
{
    // The files are exports inside this command's transaction: it reads one state for them.
    SetReadsOneSnapshot(true);
}

QString CTrEvidNstSend::NodeCode(const QString& nodeName, int designation)
{
    const qsizetype n = nodeName.size();
    if (n < 3 || !nodeName.endsWith(u'U'))
        return QStringLiteral("XXX");
    const QString code = n > 3 && nodeName.at(n - 4).isDigit() ? nodeName.right(4) : nodeName.right(3);
    switch (designation) {
    case 2:
    case 3:
        return QStringLiteral("QMT_") + code;
    case 4:
        return QStringLiteral("ZP_") + code;
    case 5:
        return QStringLiteral("ZU_") + code;
    default:
        return code;
    }
}

QString& CTrEvidNstSend::TextColumn(CZyrRecordset& record, const QString& column)
{
    for (const CZyrColumn& declared : record.GetColumns())
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0 && declared.type == EZyrColumnType::Varchar)
            return *static_cast<QString*>(declared.member);
    ZyrThrowDbError(QStringLiteral("V tabulce '") + record.GetSourceName() + QStringLiteral("' chybí sloupec '") +
                    column + QStringLiteral("'!"));
}

const CTrEvidNstKind* CTrEvidNstSend::FindKind() const
{
    const auto found = std::find_if(m_family.kinds.begin(), m_family.kinds.end(),
                                    [this](const CTrEvidNstKind& kind) { return kind.kind == m_nKind; });
    return found == m_family.kinds.end() ? nullptr : &*found;
}

void CTrEvidNstSend::CheckCancel(CZyrProgressCallback* progress)
{
    if (progress && progress->TakeCancel())
        ZyrThrowDbError(QStringLiteral("Předčasné ukončení uživatelem !"));
}

bool CTrEvidNstSend::Exec()
{
    if (m_keys.empty())
        ZyrThrowDbError(QString::fromUtf16(m_family.nothingSelected));
    const CTrEvidNstKind* kind = FindKind();
    if (!kind)
        ZyrThrowDbError(QString::fromUtf16(m_family.wrongKind));
    const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(QString::fromUtf16(m_family.table));
    if (!recordsetClass)
        ZyrThrowDbError(QStringLiteral("Tabulka '") + QString::fromUtf16(m_family.table) +
                        QStringLiteral("' není v programu k dispozici !"));

    std::unique_ptr<CZyrProgressCallback> progress;
    if (ShowsProgress() && m_progressFactory)
        progress = m_progressFactory(QString::fromUtf16(kind->caption));
    if (progress) {
        progress->SetText(QString::fromUtf16(kind->prepareText));
        progress->SetPos(0);
        progress->SetRange(0, int(2 * m_keys.size()));
        progress->SetStep(1);
    }

    m_groups.clear();
    for (const long key : GroupingOrder()) {
        const std::unique_ptr<CZyrRecordset> record = recordsetClass->CreateObject(GetDatabase());
        record->InitializeWithoutLookups();
        record->SetFilter(SqlKeyTerm(QString::fromUtf16(m_family.keyColumn), QLatin1StringView(" = "), key));
        if (!record->Open())
            return false;
        if (!record->IsEOF())
            AddToGroup(*record);
        record->Close();
        CheckCancel(progress.get());
        if (progress)
            progress->StepIt();
    }

    if (progress)
        progress->SetText(QString::fromUtf16(kind->sendText));
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        CreateNstFile(*group);
        for (std::size_t i = 0; i < group->keys.size(); ++i) {
            CheckCancel(progress.get());
            if (progress)
                progress->StepIt();
        }
    }
    return true;
}

void CTrEvidNstSend::AddToGroup(CZyrRecordset& record)
{
    const QString target = TargetOf(record);
    const QString fileName = GetNstFileName(target);
    const long key = record.GetKey();
    const auto found = std::find_if(m_groups.rbegin(), m_groups.rend(),
                                    [&target](const CNstSendGroup& group) { return group.nodeGid == target; });
    const CNstSendGroup* joined = nullptr;
    if (found != m_groups.rend()) {
        found->keys.push_back(key);
        joined = &*found;
    } else {
        m_groups.push_back(CNstSendGroup{.keys = {key}, .nodeGid = target, .fileName = fileName});
        joined = &m_groups.back();
    }
    record.Edit();
    TextColumn(record, QStringLiteral("NazNst")) = joined->fileName;
    TextColumn(record, QStringLiteral("JeZasl")) = QStringLiteral("A");
    if (!record.Update())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se označit záznam jako odeslaný do souboru '") + joined->fileName +
                        QStringLiteral("'!"));
}

QString CTrEvidNstSend::GetNstFileName(const QString& nodeGid)
{
    CRsUzle nodes(GetDatabase());
    nodes.InitializeWithoutLookups();
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(nodeGid));
    if (!nodes.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít tabulku: '") + nodes.GetSourceName() +
                        QStringLiteral("'!"));
    if (nodes.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít uzel '") + nodeGid + QStringLiteral("'!"));
    const QString name = nodes.m_strNazUzlu;
    nodes.Close();

    const CTrEvidNstKind* kind = FindKind();
    CZyrDateTime now;
    now.SetNow();
    return QString::fromUtf16(kind ? kind->prefix : u"") + NodeCode(name, OwnDesignation()) + u'_' +
           now.FormatYmd(QStringLiteral("_")) + u'_' + now.FormatHms(QStringLiteral("_")) + QStringLiteral(".nst");
}

void CTrEvidNstSend::CreateNstFile(const CNstSendGroup& group)
{
    const CTrEvidNstKind* kind = FindKind();
    if (!kind || kind->exportMode == 0)
        ZyrThrowDbError(QString::fromUtf16(m_family.wrongExportKind));
    const QString failed =
        QStringLiteral("Nepodařilo se vytvořit aktualizační soubor '") + group.fileName + QStringLiteral("'!");
    const QString folder = GetTempFolder();
    if (folder.isEmpty())
        ZyrThrowDbError(failed);
    const QString path = folder + group.fileName;

    CTrWizPren transfer(this);
    transfer.SetExportMode(kind->exportMode);
    transfer.SetFileName(path);
    transfer.SetStoreNodeGid(group.nodeGid);
    if (m_progressFactory)
        transfer.SetProgressFactory(m_progressFactory);
    PrepareTransfer(transfer);
    for (auto key = group.keys.rbegin(); key != group.keys.rend(); ++key)
        transfer.GetRecordKeys().Add(*key);
    if (!transfer.Execute())
        ZyrThrowDbError(failed);

    CQelUpdateFileStore* store = CQelUpdateFileStore::Installed();
    if (!store)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít úložiště souborů aktualizací!"));
    store->Store(*this, path, group.nodeGid, transfer.GetNote());
}
