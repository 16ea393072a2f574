/*
 * Turns the exception in flight into one whose text starts with the failed step, so nested steps
 * stack their prefixes, outermost first.
 */
#include "exchange/ZyrTransferStep.h"

#include "framework/platform/db/DbException.h"

#include <stdexcept>

void ZyrRethrowTransferError(const char* where)
{
    const QString prefix = QLatin1Char('[') + QLatin1String(where) + QStringLiteral("]:");
    try {
        throw;
    } catch (const std::logic_error&) {
        // This handler must precede std::exception, the base of logic_error, or a cancel would
        // gain a prefix and become a failure.
        throw;
    } catch (const CDBException& e) {
        ZyrThrowTransferText(prefix + QStringLiteral(" (CDBException* e)\n") + e.m_strError);
    } catch (const std::exception& e) {
        ZyrThrowTransferText(prefix + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
}

void ZyrThrowTransferText(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

void ZyrThrowTransferCancel(const QString& text)
{
    throw std::logic_error(text.toStdString());
}
