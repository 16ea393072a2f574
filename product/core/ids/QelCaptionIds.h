#pragma once

// Caption ids of higher modules' columns and fields that a lower layer or another module names: each is named here
// once, and the owning module's caption-ids header includes this one, so that the module's caption rows and the other
// users name one constant. A caption is named after the column it heads.

// The form tabs' captions that the services', the resources' and the warehouses' forms name.
inline constexpr int kCapTabIdentifikace = 3023;
inline constexpr int kCapTabParametry = 3040;
inline constexpr int kCapTabPopis = 3045;

// The code lists register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapIdeObr = 4182;
inline constexpr int kCapIdeMJ = 4409;
inline constexpr int kCapNazAnPrjSkup = 4459;
inline constexpr int kCapNazObr = 4510;
inline constexpr int kCapPoznamka = 4703;

// The contracts register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapSmluvniUroven = 4564;
inline constexpr int kCapJePdf = 5146;
inline constexpr int kCapLink = 4968;

// The organisations register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapNazOrg = 4514;
inline constexpr int kCapNazOrgStrukt = 4525;
inline constexpr int kCapMnoPocetPrac = 4653;
inline constexpr int kCapPsc = 4729;
inline constexpr int kCapUlice = 4834;

// The persons register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapIdeOsoby = 4188;
inline constexpr int kCapIdeVerKp = 4212;
inline constexpr int kCapJmeno = 4304;
inline constexpr int kCapNazFunkce = 4482;
inline constexpr int kCapPor = 4668;
inline constexpr int kCapPrijmeni = 4721;
inline constexpr int kCapOsobyFullPrijmeni = 5017;

// The notification module's caption of a date column, which the stock's item lists name.
inline constexpr int kCapDatum = 4086;

// The notification module's caption of an event's kind, which the stock event form names.
inline constexpr int kCapNazKodReseniTyp = 4902;

// The processors register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapNazOrgRes = 4523;
inline constexpr int kCapNazRes = 4550;

// The resources register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapIdeSkupiny = 4199;
inline constexpr int kCapJeRid = 4273;
inline constexpr int kCapJeVyk = 4291;
inline constexpr int kCapMno = 4411;
inline constexpr int kCapMnozstvi = 4448;
inline constexpr int kCapKodAnHranyPoz = 4487;
inline constexpr int kCapDatZacSkut = 5085;
inline constexpr int kCapDatKonSkut = 5086;
inline constexpr int kCapNazKodStavu = 5087;
inline constexpr int kCapOrgOss = 5295;
inline constexpr int kCapOrgStruktOss = 5296;

// The services register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapTyp = 4822;

// The sites register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapAdresa = 4001;
inline constexpr int kCapIdeBudovy = 4161;
inline constexpr int kCapIdeAnZdroje = 4216;
inline constexpr int kCapNazBudovy = 4461;
inline constexpr int kCapNazOrp = 4536;
inline constexpr int kCapNazProstr = 4544;
inline constexpr int kCapNazShpBod = 4554;
inline constexpr int kCapNazAnZdroje = 4607;
inline constexpr int kCapMisto = 4774;
inline constexpr int kCapMnoOsobBydl = 4924;
inline constexpr int kCapMnoOsobPrac = 4925;
inline constexpr int kCapMnoOsobMax = 4945;
inline constexpr int kCapMnoOsobDalsi = 4964;

// The warehouses register's captions, which the modules' lists and forms name for the register's columns.
inline constexpr int kCapKodSkladu = 5289;

// The measures module's captions of a procedure, which the risk module's members name.
inline constexpr int kCapIdeAnPrj = 4154;
inline constexpr int kCapNazAnPrj = 4456;

// The risk module's captions of a processor's organisation and name, of a map area and of a coefficient's type, which
// the processors and sites registers, the insert wizards, the map engine's and the entity machinery's members name.
inline constexpr int kCapNazOrgZpr = 4533;
inline constexpr int kCapNazZpr = 4612;
inline constexpr int kCapNazShpPlochy = 4556;
inline constexpr int kCapTypKoef = 4930;

// The maps module's caption of a stored file's name, which the stock's file manager names.
inline constexpr int kCapNazSoub = 4565;

// The planning module's title of a new plan document's wizard, which the processor wizard shares, and the subtitle of
// the processor page both wizards have (its text is the notification module's).
inline constexpr int kStrInsertKpTitle = 3093;
inline constexpr int kStrInsertProcessorPage = 3097;
