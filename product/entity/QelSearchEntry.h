#pragma once

#include <functional>
#include <vector>

struct CZyrParamCreate;

// The search wizard's entry point: shows the search page of the query id, whose finish opens the
// entity's list with the composed condition; false when the id has no page in the program yet.
using CQelSearchEntry = std::function<bool(int nQueryId, CZyrParamCreate* pRequest)>;

// The search module's entry and the query ids it answers (ascending), registered by its entry point; a second
// registration is refused with both registrants named.
void QelRegisterSearchEntry(const std::vector<int>& queryIds, CQelSearchEntry entry);
// The registered entry; empty before the search module registered.
const CQelSearchEntry& QelGetSearchEntry();
// The registered query ids, ascending.
const std::vector<int>& QelGetSearchIds();
// Puts a stand-in entry in place and gives back the one it replaced.
CQelSearchEntry QelSetSearchEntry(CQelSearchEntry entry);
