#pragma once

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"

#include <QString>

// Runs a writing step: a failing call into the office program ends the run with the step's message.
template <class TStep> void WrdKpGuard(const QString& message, TStep&& step)
{
    try {
        step();
    } catch (const CZyrComError&) {
        ZyrThrowDbError(message);
    }
}

// Runs a step whose failure leaves the document as it is (the header text, the page number).
template <class TStep> void WrdKpBestEffort(TStep&& step)
{
    try {
        step();
    } catch (const CZyrComError&) {
        return;
    }
}
