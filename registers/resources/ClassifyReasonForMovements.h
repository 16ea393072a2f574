#pragma once

// Whether a stock document's reason (KodDuvodu) is an internal one that the movement sums
// without internal reasons leave out: other, revision and service, transfer between stores and
// an erroneous document.
bool ClassifyReasonForMovements(long reasonCode);
