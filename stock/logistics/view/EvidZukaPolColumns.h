#pragma once

#include <span>

struct CZyrColumnDecl;

// The column groups that the logistics item lists, embedded and stand-alone, share.
namespace EvidZukaPolColumns {

// The means with its type, the quantity and the unit.
std::span<const CZyrColumnDecl> Means();
// The current requested quantity and the quantities in receipt and dispatch orders.
std::span<const CZyrColumnDecl> Ordered();
// The areas of the resource and of its warehouse, the free area, the warehouse's identifier and name.
std::span<const CZyrColumnDecl> Areas();
// Whether the document keeps a pdf and attachments.
std::span<const CZyrColumnDecl> Files();
// The document's period, its OSS with the unit, its branch with the contact person.
std::span<const CZyrColumnDecl> Parties();

} // namespace EvidZukaPolColumns
