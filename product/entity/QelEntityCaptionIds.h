#pragma once

// Caption ids of the entity bases' and the shared members' columns (the rows of EntityCaptions.inc) that the entity
// machinery and the modules name. A header of its own, apart from QelEntityCaptions.h, which the registers include
// while they still name some of these captions by constants of their own.
inline constexpr int kCapDatumKonce = 4073;
inline constexpr int kCapCasKonce = 4075;
inline constexpr int kCapDatumZacatku = 4089;
inline constexpr int kCapCasZacatku = 4091;
inline constexpr int kCapDatPozice = 4128;
inline constexpr int kCapHodnota = 4148;
inline constexpr int kCapTypDopravy = 4573;
inline constexpr int kCapTypKrizStavu = 4574;
inline constexpr int kCapParametr = 4578;
inline constexpr int kCapTypProstr = 4580;
inline constexpr int kCapTypSkupiny = 4581;
inline constexpr int kCapTypSluzby = 4582;
inline constexpr int kCapTypSmlouvy = 4583;
inline constexpr int kCapTypSpoje = 4584;
inline constexpr int kCapTypTp = 4585;
inline constexpr int kCapTypTpInt = 4586;
inline constexpr int kCapTypTpRoz = 4587;
inline constexpr int kCapTypZdrojePar = 4592;
inline constexpr int kCapNazUzlu = 4598;
inline constexpr int kCapPopis = 4659;
// The name of a file that a wizard asks for.
inline constexpr int kCapNazevSouboru = 4481;
inline constexpr int kCapPrazdnySloupec = 5121;
inline constexpr int kCapCasZacRes = 5123;
inline constexpr int kCapDatumZacRes = 5124;

// The columns of the code-list combos (CodeListCb.cpp), which the modules' lists head as well.
inline constexpr int kCapDruhVozu = 4120;
inline constexpr int kCapFunkceVozidla = 4136;
inline constexpr int kCapBodyHistorie = 4320;
inline constexpr int kCapKodSourPodkl = 4334;
inline constexpr int kCapHistorie = 4342;
inline constexpr int kCapNazKodJmenovky = 4489;
inline constexpr int kCapKodMapObj = 4490;
inline constexpr int kCapKodUkonu = 5287;
inline constexpr int kCapKodPoz = 5288;
