#pragma once

// Captions of the node list's columns and of the node dialogs (the node name, update date and
// user are the entity views' own).
inline constexpr int kCapCisloUzlu = 4063;
inline constexpr int kCapDatImpSoub = 4072;
inline constexpr int kCapEmailUzlu = 4124;
inline constexpr int kCapGidUzlu = 4210;
inline constexpr int kCapJeSkryt = 4275;
inline constexpr int kCapNazImpSoub = 4486;
inline constexpr int kCapPorUzlu = 4694;
inline constexpr int kCapPubKeyUzlu = 4732;
inline constexpr int kCapDatExpSoubDb = 5029;
inline constexpr int kCapNazExpSoubDb = 5030;
inline constexpr int kCapDatKontTpkv = 5033;
inline constexpr int kCapMnoKontTpkv = 5034;
inline constexpr int kCapProcChybKontTpkv = 5035;
inline constexpr int kCapParKontTpkv = 5037;
inline constexpr int kCapNazUrceniTpkv = 5253;
