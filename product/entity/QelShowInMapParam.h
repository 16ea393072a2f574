#pragma once

#include "product/entity/QelParamCreate.h"

#include <optional>
#include <vector>

class CZyrListView;

// The request of the show-in-map command. The filter is the condition on the map-object column of
// the shown rows; for several rows it names the key as "%", which takes each key in turn: those
// of the key list in its order, or without a key list the keys of the source list's selected rows.
struct CQelShowInMapParam : CQelParamCreate
{
    std::unique_ptr<CZyrParamCreate> Clone() const override { return std::make_unique<CQelShowInMapParam>(*this); }

    std::optional<std::vector<long>> m_keys;
    // The list whose selected rows are shown (not owned); null: one row, on which the map centres.
    CZyrListView* m_pSourceList = nullptr;
};
