#pragma once

// The module's captions that lower layers or other modules name are named there.
#include "product/core/ids/QelCaptionIds.h"

// Caption ids of the activation codes' and activations' fields and columns.
inline constexpr int kCapNazOrgZprCol = 5051;
inline constexpr int kCapNazZprCol = 5052;
inline constexpr int kCapIdeVzdKod = 5053;
inline constexpr int kCapNazVzdKod = 5054;
inline constexpr int kCapIdeVzdAkt = 5055;
inline constexpr int kCapTextZpravy = 5058;
inline constexpr int kCapNazKodVzdKod = 5061;
inline constexpr int kCapNazStavVzdAkt = 5062;
inline constexpr int kCapJeMistni = 5063;
inline constexpr int kCapDatPotvrzOde = 5065;
inline constexpr int kCapDatPotvrzPri = 5066;
inline constexpr int kCapDatAktVzd = 5067;
inline constexpr int kCapVlozeno = 5068;
inline constexpr int kCapNazUdalostiVzd = 5069;
inline constexpr int kCapIdeUdalostiVzd = 5070;
inline constexpr int kCapAktivoval = 5091;
inline constexpr int kCapKodMobSpojeVzd = 5094;
inline constexpr int kCapJeHlavniMobil = 5096;
inline constexpr int kCapJeEmail = 5076;
inline constexpr int kCapOpatreni = 5077;
inline constexpr int kCapIdeOpatreniVzd = 5099;
inline constexpr int kCapZacatekReseni = 5122;

// The local activation's wizard: its title and the subtitles of the two kinds.
inline constexpr int kStrLocalActivation = 3266;
inline constexpr int kStrActivateNotification = 3267;
inline constexpr int kStrActivateSolution = 3268;

// The message wizard: its title, the subtitles of its pages, the queuing's progress title and its success.
inline constexpr int kStrQueueProgress = 3076;
inline constexpr int kStrQueued = 3077;
inline constexpr int kStrCreateNotification = 3222;
inline constexpr int kStrAddresseesPage = 3223;
inline constexpr int kStrConfirmPage = 3224;
inline constexpr int kStrOrgSearchPage = 3225;
inline constexpr int kStrPersonSearchPage = 3226;
inline constexpr int kStrGroupSearchPage = 3227;
inline constexpr int kStrTextPage = 3228;
// The columns of the addressee lists.
inline constexpr int kCapAdresat = 4002;
inline constexpr int kCapTypZpravy = 4833;

// The columns of the message overviews and of the event log.
inline constexpr int kCapDatPrijeti = 4084;
inline constexpr int kCapDatumOdeslani = 4080;
inline constexpr int kCapDatVytvoreni = 4088;
inline constexpr int kCapDatEvent = 4067;
inline constexpr int kCapMultiMno = 4450;
inline constexpr int kCapMultiPor = 4451;
inline constexpr int kCapIdeZpravy = 4222;
inline constexpr int kCapIdeEvent = 4613;
inline constexpr int kCapOdesilatel = 4625;
inline constexpr int kCapPotvrdit = 4702;
inline constexpr int kCapStavZpravy = 4800;
inline constexpr int kCapTextEvent = 4805;
inline constexpr int kCapText = 4806;
inline constexpr int kCapTypEvent = 4825;
inline constexpr int kCapZaslano = 5072;
inline constexpr int kCapObdrzeno = 5073;
inline constexpr int kCapJeZprac = 5090;
inline constexpr int kCapIdeSms = 5115;

// The conversation and the statistics per contact.
inline constexpr int kCapTypSmer = 5239;
inline constexpr int kCapKontakt = 5240;
inline constexpr int kCapMnoZprav = 5241;
inline constexpr int kCapDatumMin = 5242;
inline constexpr int kCapDatumMax = 5243;

// The columns of the remote tasks' lists.
inline constexpr int kCapZaslanyUkol = 5936;
inline constexpr int kCapStavZaslani = 5937;
inline constexpr int kCapZacatekUkolu = 5938;
inline constexpr int kCapTrvaniUkolu = 5939;
inline constexpr int kCapTextUkolu = 5940;
inline constexpr int kCapPrijatyUkol = 5941;
inline constexpr int kCapStavPrijeti = 5942;
inline constexpr int kCapObdrzenoZdrojem = 5943;
inline constexpr int kCapAktualizovanoZdrojem = 5945;
inline constexpr int kCapNazAnZdrojeMobCol = 5944;
inline constexpr int kCapSpojeniNaMobil = 5946;
inline constexpr int kCapHlavniEmail = 5947;
inline constexpr int kCapIdentUkolu = 5948;
inline constexpr int kCapStavPlneni = 5949;

// The insert wizards of a new solver and a new processor: the solver's header title and its page's subtitle (the
// processor page's is shared), and the processor's title, which the document wizard's would misname.
inline constexpr int kStrInsertEventTitle = 3089;
inline constexpr int kStrInsertSolverPage = 3091;
inline constexpr int kStrInsertProcessorTitle = 3095;

// The event wizard's second and third pages.
inline constexpr int kStrInsertEventKindPage = 3092;
inline constexpr int kStrInsertEventPage = 3090;
