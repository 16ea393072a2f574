#pragma once

#include <QString>

// The failure trail of the exporter, the importer and their profiles: each step runs its body through
// ZyrTransferStep, which puts "[where]:" and a line feed in front of a failure (" (CDBException* e)"
// after the colon for a database exception) and lets a cancel (logic error) pass unchanged.
[[noreturn]] void ZyrRethrowTransferError(const char* where);

template <typename Body> auto ZyrTransferStep(const char* where, Body body)
{
    try {
        return body();
    } catch (...) {
        ZyrRethrowTransferError(where);
    }
}

[[noreturn]] void ZyrThrowTransferText(const QString& text);
// A cancel: the text travels without any prefix.
[[noreturn]] void ZyrThrowTransferCancel(const QString& text);
