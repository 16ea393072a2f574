/*
 * Puts one update file into the register as a new row holding its content and description, then
 * deletes the source file. The size check, the opening and the write each end in ZyrThrowDbError
 * when they fail, so a file that was not stored stays where it is.
 */
#include "stock/reserves/NstUpdateFileStore.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "product/core/RsSoub.h"
#include "stock/reserves/RsNst.h"

#include <QFile>
#include <QFileInfo>

void CNstUpdateFileStore::Store(CZyrTransaction& parent, const QString& path, const QString& nodeGid,
                                const QString& note)
{
    if (const QString refused = CRsNst::FileSizeError(path); !refused.isEmpty())
        ZyrThrowDbError(refused);
    const QString name = QFileInfo(path).fileName();
    CRsNst files(parent.GetDatabase());
    files.InitializeWithStoredFile();
    // The recordset is only added to, so it opens without existing rows.
    files.SetFilter(QStringLiteral("1 = 0"));
    if (!files.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít úložiště souborů aktualizací!"));
    files.AddNew();
    files.m_nKodNst = CRsNst::kUpdate;
    files.m_strNazNst = name;
    files.m_strGidUzlu = nodeGid;
    files.m_strJeProAkt = QStringLiteral("A");
    files.m_strPoznNst = note;
    // The row and its file are written together, so that a file that cannot be read leaves no row.
    if (!files.m_pSoub->LoadFile(path, true) || !files.Update()) {
        // Drops the row begun by AddNew; when LoadFile fails, Update is not called at all.
        files.CancelUpdate();
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vložit soubor '") + name +
                        QStringLiteral("' do úložiště souborů aktualizací!"));
    }
    files.Close();
    QFile::remove(path);
}
