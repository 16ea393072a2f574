#pragma once

// The control ids of the logistics documents' forms that no other file names; the header, party and item fields they
// share with the issue forms are in stock/view/StockControlIds.h and product/core/QelControlIds.h.

// The period of the act, date and time halves of DatZac and DatKon.
inline constexpr int kDatZacDokl = 6154;
inline constexpr int kDatKonDokl = 6113;
inline constexpr int kDatKonHodDokl = 6119;
// The request's OSS unit and the requested quantity.
inline constexpr int kNazOrgOjOss = 7294;
inline constexpr int kMnoPol = 7035;
// The authorised persons' block: their units, the person with its identifier, order number and contact, the list.
inline constexpr int kNazOrgStruktPov1 = 7296;
inline constexpr int kNazOrgStruktPov2 = 7298;
inline constexpr int kNazOsobyPov = 8877;
inline constexpr int kIdeOsobyPov = 8851;
inline constexpr int kPorCisOsobyPov = 8852;
inline constexpr int kKodSpojePov = 8869;
inline constexpr int kEvidDoklOsobyPlace = 8855;
// The branch's contact person and the manager: identifier and contact beside name and functions.
inline constexpr int kIdeOsoby2 = 6521;
inline constexpr int kKodSpoje2 = 8872;
inline constexpr int kIdeOsoby3 = 6522;
inline constexpr int kKodSpoje3 = 8875;

// The buttons, each sending its own id.
inline constexpr int kOssVice = 8868;
inline constexpr int kOjOssVice = 8881;
inline constexpr int kPobVice = 8876;
inline constexpr int kOrgPobVice = 6237;
inline constexpr int kOsobaPovVice = 8850;
inline constexpr int kOsoba2Vice = 8873;
inline constexpr int kOsoba3Vice = 8874;
inline constexpr int kNovaOsobaPov = 8854;
// The request a derived document comes from, with its form.
inline constexpr int kIdePozOss = 6469;
inline constexpr int kPozadavekVice = 8890;
// The kind of the item's store on a receipt into or a dispatch from store.
inline constexpr int kKodSkladuZuka = 7418;
// The pdf attachments of a receipt into or a dispatch from store.
inline constexpr int kInsertAttachments = 8810;
inline constexpr int kShowAttachments = 8811;
inline constexpr int kRemoveAttachments = 8812;
// The next document of the chain: from a request, a receipt order or a dispatch order.
inline constexpr int kVytvoritNprik = 8860;
inline constexpr int kVytvoritVprik = 8870;
inline constexpr int kVytvoritPvst = 8871;
inline constexpr int kVytvoritNaskl = 8883;
inline constexpr int kVytvoritVyskl = 8886;
// The Word output: of a receipt order or a receipt into store, of a dispatch order or a dispatch, of an entry permit.
inline constexpr int kWordPrijem = 8884;
inline constexpr int kWordVydej = 8885;
inline constexpr int kWordPvst = 8888;
// The lists of a request's follow-up documents.
inline constexpr int kNasklPolozky = 8861;
inline constexpr int kVysklPolozky = 8862;
inline constexpr int kNprikList = 8863;
inline constexpr int kVprikList = 8864;
inline constexpr int kPvstList = 8865;
inline constexpr int kNasklList = 8866;
inline constexpr int kVysklList = 8867;
