#pragma once

#include "exchange/ZyrTransferStep.h"
#include "framework/platform/db/DbException.h"

#include <stdexcept>

// What a step of the product importer lets pass unchanged; every other failure gets the step's
// "[where]:" prefix (with " (CDBException* e)" for a database exception). The steps that let only
// the cancel pass use ZyrTransferStep.
struct SQelImportPass
{
    bool logic;
    bool database;
};
// The cancel and database exceptions pass, other failures are prefixed.
inline constexpr SQelImportPass kQelPassLogicAndDb{.logic = true, .database = true};
// Database exceptions pass, everything else (a cancel too) is prefixed.
inline constexpr SQelImportPass kQelPassDb{.logic = false, .database = true};
// Everything is prefixed.
inline constexpr SQelImportPass kQelPassNothing{.logic = false, .database = false};

template <typename Body> auto QelImportStep(const char* where, SQelImportPass pass, Body body)
{
    const auto prefix = [where] { return QLatin1Char('[') + QLatin1String(where) + QStringLiteral("]:"); };
    try {
        return body();
    } catch (const CDBException& e) {
        if (pass.database)
            throw;
        ZyrThrowTransferText(prefix() + QStringLiteral(" (CDBException* e)\n") + e.m_strError);
    } catch (const std::logic_error& e) {
        if (pass.logic)
            throw;
        ZyrThrowTransferText(prefix() + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        ZyrThrowTransferText(prefix() + QLatin1Char('\n') + QString::fromUtf8(e.what()));
    }
}
