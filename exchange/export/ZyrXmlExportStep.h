#pragma once

#include <QString>

// The failure trail of the exporter and its profiles: each step runs its body through
// ZyrExportStep, which puts "[where]:" and a line feed in front of a failure (" (CDBException* e)"
// after the colon for a database exception) and lets a cancel (logic error) pass unchanged.
[[noreturn]] void ZyrRethrowExportError(const char* where);

template <typename Body> auto ZyrExportStep(const char* where, Body body)
{
    try {
        return body();
    } catch (...) {
        ZyrRethrowExportError(where);
    }
}

[[noreturn]] void ZyrThrowExportText(const QString& text);
// A cancel: the text travels without any prefix.
[[noreturn]] void ZyrThrowExportCancel(const QString& text);
