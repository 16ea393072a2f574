/*
 * Writes one processor into every chapter of a document. DoPrepare refuses a missing processor and
 * asks for consent; Exec then saves the chapters row by row.
 */
#include "plan/kinds/TrKpSetZpr.h"

#include "framework/data/errors/ZyrDbError.h"
#include "plan/RsKpObj.h"
#include "plan/kinds/KpChapterCommands.h"

CTrKpSetZpr::CTrKpSetZpr(long nKp, long nZpr, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nKp(nKp), m_nZpr(nZpr)
{
}

bool CTrKpSetZpr::DoPrepare()
{
    // Checked before the question, so the user is not asked to confirm a change that cannot be
    // made.
    if (m_nZpr <= 0)
        ZyrThrowDbError(QStringLiteral("Zpracovatele nelze měnit na dokumentu s řešitelem !"));
    return AskYesNo(QStringLiteral("Přejete si nastavit jako zpracovatele na všech kapitolách dokumentu\n"
                                   "zpracovatele z hlavičky dokumentu ?'"));
}

bool CTrKpSetZpr::Exec()
{
    CRsKpObj chapters(GetDatabase());
    chapters.InitializeWithoutLookups();
    chapters.SetFilter(QStringLiteral("nKp=") + QString::number(m_nKp));
    chapters.OpenOrThrow();
    for (; !chapters.IsEOF(); chapters.MoveNext()) {
        chapters.Edit();
        chapters.m_nZpr = m_nZpr;
        QelSaveChapterRow(chapters);
    }
    chapters.Close();
    return true;
}
