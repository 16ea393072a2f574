#pragma once

#include "notify/reports/view/ReportsTemplateIds.h"

// Template ids of mobile resources, activations and messages (the situation reports' are the reports' own); each id is
// also the command that opens its template. An id is named after its view class, and where one class serves several ids
// a suffix tells them apart:
// - "List" after a form: the form above its list (the form alone has an id of its own);
// - "New": the form of a new record.
inline constexpr int kTplShpZdrojeFormAdd = 1333;
inline constexpr int kTplZdrojeMobilFormAdd = 1509;
inline constexpr int kTplZdrojeSkupMobilForm = 1525;
inline constexpr int kTplZdrojeSkupMobilFormAdd = 1526;
inline constexpr int kTplZpravyOdeList = 1537;
inline constexpr int kTplZpravyPriForm = 1538;
inline constexpr int kTplZpravyPriFormList = 1539;
inline constexpr int kTplZpravyPriList = 1540;
inline constexpr int kTplZpravyPriFormNew = 1541;
inline constexpr int kTplVzdKodVyrForm = 1580;
inline constexpr int kTplVzdKodVyrFormAdd = 1581;
inline constexpr int kTplVzdKodVyrList = 1582;
inline constexpr int kTplVzdKodResForm = 1584;
inline constexpr int kTplVzdKodResFormAdd = 1585;
inline constexpr int kTplVzdKodResList = 1586;
inline constexpr int kTplVzdAktForm = 1588;
inline constexpr int kTplVzdAktList = 1590;
inline constexpr int kTplVzdUkolZasForm = 1592;
inline constexpr int kTplVzdUkolPriForm = 1596;
inline constexpr int kTplZpravySpoList = 1651;
inline constexpr int kTplZpravyStaList = 1652;
inline constexpr int kTplZdrojeMobilPodrizList = 1723;

// Report templates, named after their report class.
inline constexpr int kRptShpZdrojeReport = 1335;
inline constexpr int kRptZdrojeMobilReport = 1512;
inline constexpr int kRptZdrojeSkupMobilReport = 1528;
inline constexpr int kRptVzdKodVyrReport = 1583;
inline constexpr int kRptVzdKodResReport = 1587;
inline constexpr int kRptVzdAktReport = 1591;
inline constexpr int kRptVzdUkolZasReport = 1595;
inline constexpr int kRptVzdUkolPriReport = 1599;
inline constexpr int kRptZdrojeMobilPodrizReport = 1724;
