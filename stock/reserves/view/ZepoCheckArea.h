#pragma once

#include <QString>
#include <optional>

class CBaseList;
class CZyrDatabase;
class CRsZepoKont;
class CRsZepoKontSpar;

// The compared area of a difference, named by the group of its kind.
enum class EZepoCheckArea
{
    Register, // register materials against the reference catalogue
    Stores,   // custodians' record stores against the reference stores
    Means,    // custodians' catalogue of means against the reference catalogue
    States,   // custodians' accounting items against the register's account states
};

// The area of a group name, compared exactly; none for any other name.
std::optional<EZepoCheckArea> ZepoCheckAreaOfGroup(const QString& group);
// The group name of the area's kinds.
QString ZepoCheckAreaGroup(EZepoCheckArea area);
// The pairing column of ZepoKontSpar that a difference of the area sets, with its table.
QString ZepoCheckAreaPairColumn(EZepoCheckArea area);
// The area of a kind of difference by its group's name as stored: a list cell shows it trimmed.
std::optional<EZepoCheckArea> ZepoCheckAreaOfKind(CZyrDatabase* pDatabase, long nZepoKont);
// The list of the differences of an area.
int ZepoCheckAreaList(EZepoCheckArea area);
// Joins the kind's name and, under "TypySkup", the name of its group.
void ZepoJoinCheckKindGroup(CRsZepoKont& kinds);
// Prepares the kinds for a count of their differences: the kind's group joined, the differences
// joined as a detail (once), and every column that a count's select names grouped, so that both
// database kinds accept the query. Answers the differences' detail.
CRsZepoKontSpar& ZepoCountCheckKindDifferences(CRsZepoKont& kinds);
// Opens the template from the list's frame; the open flag is the opened view's, and a list opened
// for all nodes applies no node condition.
void ZepoCheckOpen(CBaseList& list, int nTemplateId, const QString& filter, bool bOpenFlag, bool bAllNodes);
