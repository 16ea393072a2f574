/*
 * Builds the framework's own database exceptions and turns caught ones into text for the user. The
 * throwing functions go through ZyrDbError; catching layers then put their names before the text,
 * the outermost first. The m_bShown flag travels with the exception and stops both the prefixing
 * and a second message.
 */
#include "framework/data/errors/ZyrDbError.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrDbErrorText.h"

CDBException ZyrDbError(const QString& text)
{
    // With this state and native code 0, ZyrDbFailureOf yields Other, so the text itself supplies
    // the sentences shown.
    return CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0, text);
}

// The member's address is only stored here, never read through.
CZyrFieldRefusal::CZyrFieldRefusal(const QString& text, const void* member)
    : CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0, text), m_pMember(member)
{
}

CZyrFieldRequired::CZyrFieldRequired(const QString& caption, const void* member)
    : CZyrFieldRefusal(ZyrFormatString(kStrFieldRequired, caption), member)
{
}

void ZyrThrowDbError(const QString& text)
{
    throw ZyrDbError(text.isEmpty() ? QStringLiteral("Interní chyba: chyba databáze bez popisu") : text);
}

void ZyrThrowUserAbort()
{
    throw ZyrDbError(QStringLiteral("Předčasné ukončení uživatelem !"));
}

void ZyrThrowShownError(const QString& text)
{
    CDBException e = ZyrDbError(text);
    // Set before the throw, as the catching layers test it.
    e.m_bShown = true;
    throw e;
}

QString ZyrPrefixError(const char* where, const QString& text)
{
    return QLatin1Char('[') + QLatin1String(where) + QStringLiteral("]:\n") + text;
}

void ZyrPrefixError(const char* where, CDBException& e)
{
    // Changes the caught object itself, so a catcher must hold it by reference and rethrow with a
    // plain throw to keep its type.
    if (!e.m_bShown)
        e.m_strError = ZyrPrefixError(where, e.m_strError);
}

QString ZyrErrorToShow(const char* where, const CDBException& e)
{
    if (e.m_bShown)
        return QString();
    // An empty text is caught here first, since ZyrDbErrorText would not name the catcher.
    return e.m_strError.isEmpty() ? ZyrPrefixError(where, QStringLiteral("Operace selhala bez udání důvodu !"))
                                  : ZyrDbErrorText(e);
}

void ZyrShowDbFailure(const QString& what, const CDBException& e)
{
    if (!e.m_bShown)
        ZyrShowMessage(EZyrMessage::Error, what + QStringLiteral(": ") + e.m_strError);
}
