/*
 * Turns the export families into ready-made profiles by binding an identity constant to a family
 * class through CQelXmlExportNamed. What a profile lets through comes from its family: the
 * caller's selection, the chosen nodes, or the filter against personal details. The classes here
 * add an identity and, for some, the own-node switch in the constructor. During a run
 * CZyrXmlExport::Init reads the identity, and Prepare writes its GUID and caption into the header
 * of the file.
 */
#pragma once

#include "exchange/export/QelXmlExport.h"
#include "exchange/export/QelXmlExportNeOso.h"
#include "exchange/export/QelXmlExportSelection.h"

// The export profiles that add nothing but their identity to their family; the identities of the
// data sets that the import treats by their kind are in QelExportIdentity.h, below both.

inline constexpr SQelExportIdentity kQelExportKp{
    .guid = u"14270BCC-21C7-4941-B72F-10819C11D2E7",
    .caption = u"Dokument KP nebo kapitoly KP",
    .description = u"Export dokumentu KP nebo kapitol KP",
};
// Init refuses an export whose GUID, caption or description is empty, so a new constant has to
// fill all three.
inline constexpr SQelExportIdentity kQelExportNl{
    .guid = u"EC4C4ADC-5E37-4244-A46E-4DD965F2D72A",
    .caption = u"Nebezpečné látky",
    .description = u"Export nebezpečných látek",
};
inline constexpr SQelExportIdentity kQelExportOrg{
    .guid = u"9E7E8173-0967-4059-B628-EBEBB55F1A5B",
    .caption = u"Organizace",
    .description = u"Export organizací",
};
inline constexpr SQelExportIdentity kQelExportZdroje{
    .guid = u"02B6B6BE-1691-4449-A06C-531485F8157B",
    .caption = u"Zdroje",
    .description = u"Export zdrojů",
};
inline constexpr SQelExportIdentity kQelExportUzleCizi{
    .guid = u"FE32342B-4997-4C74-8BE3-6CC6D3A21ED7",
    .caption = u"Cizí vybrané uzly",
    .description = u"Export cizích vybraných uzlů",
};
inline constexpr SQelExportIdentity kQelExportUzelVlastni{
    .guid = u"FCA16E8A-7406-4D8C-AA93-7DDECCB46B46",
    .caption = u"Vlastní uzel",
    .description = u"Export vlastního uzlu",
};
// The GUID and the caption reach the file as gtypupren and naztypupren, so changing either changes
// what a reader of the file sees. The description does not go into those header elements.
inline constexpr SQelExportIdentity kQelExportNeOsoVse{
    .guid = u"D2D90BBB-6618-498E-A900-0C7DBB5B4418",
    .caption = u"Celá databáze bez osobních údajů",
    .description = u"Export celé databáze bez osobních údajů",
};
inline constexpr SQelExportIdentity kQelExportNeOsoUzel{
    .guid = u"291351ED-4F3B-4387-AFA0-CCE4FDFB6874",
    .caption = u"Celý vlastní uzel bez osobních údajů",
    .description = u"Export celého vlastního uzlu bez osobních údajů",
};
inline constexpr SQelExportIdentity kQelExportTPKVNeOsoVse{
    .guid = u"E9DDC2AB-F329-4BFE-8956-BA0426B5CEDD",
    .caption = u"Majetek TPKV bez osobních údajů ze všech uzlů",
    .description = u"Export majetku TPKV bez osobních údajů ze všech uzlů",
};
inline constexpr SQelExportIdentity kQelExportTPKVNeOsoVseQmt{
    .guid = u"E9434BF1-8E76-4779-85D4-2FBFD237557D",
    .caption = u"QMT majetek TPKV bez osobních údajů ze všech uzlů",
    .description = u"Export QMT majetku TPKV bez osobních údajů ze všech uzlů",
};
inline constexpr SQelExportIdentity kQelExportTPKVNeOsoUzel{
    .guid = u"4B0026A8-DCB2-483E-B87D-6067A63C1072",
    .caption = u"Majetek TPKV bez osobních údajů z vlastního uzlu",
    .description = u"Export majetku TPKV bez osobních údajů z vlastního uzlu",
};
inline constexpr SQelExportIdentity kQelExportTPKVZukaUstr{
    .guid = u"08ADBF0A-8AA2-46C4-ADAA-103DE670DC9D",
    .caption = u"Příkazy ZUKA",
    .description = u"Export příkazů ZUKA",
};
inline constexpr SQelExportIdentity kQelExportTPKVZukaPob{
    .guid = u"C1DD172F-8E9D-429A-8ECA-9087F9516505",
    .caption = u"Majetek OSS",
    .description = u"Export majetku OSS",
};
inline constexpr SQelExportIdentity kQelExportTPKVRezortNeOsoVse{
    .guid = u"F2E82746-FA58-4E35-9573-5DDB67B8F85A",
    .caption = u"Majetek TPKV pro rezort bez osobních údajů ze všech uzlů",
    .description = u"Export majetku TPKV pro rezort bez osobních údajů ze všech uzlů",
};
inline constexpr SQelExportIdentity kQelExportTPKVRezortNeOsoUzel{
    .guid = u"7C21EBCA-7702-42D4-A7A6-97A8FF4EC0CD",
    .caption = u"Majetek TPKV pro rezort bez osobních údajů z vlastního uzlu",
    .description = u"Export majetku TPKV pro rezort bez osobních údajů z vlastního uzlu",
};

// The Memo family works from the caller's selection alone: a table that is not in it stays out, so
// without a selection no table is exported.
class CQelXmlExportKp final : public CQelXmlExportNamed<CQelXmlExportMemo, kQelExportKp>
{
};
class CQelXmlExportNl final : public CQelXmlExportNamed<CQelXmlExportMemo, kQelExportNl>
{
};
class CQelXmlExportOrg final : public CQelXmlExportNamed<CQelXmlExportMemo, kQelExportOrg>
{
};
class CQelXmlExportZdroje final : public CQelXmlExportNamed<CQelXmlExportMemo, kQelExportZdroje>
{
};

// This family filters by node and not by table: the caller fills GetMemoRecords with node keys,
// and rows that belong to no node go out as well.
class CQelXmlExportUzleCizi final : public CQelXmlExportNamed<CQelXmlExportUzle, kQelExportUzleCizi>
{
};
class CQelXmlExportUzelVlastni final : public CQelXmlExportNamed<CQelXmlExportUzle, kQelExportUzelVlastni>
{
};

// The own-node switch keeps its default of false, so rows of any node can pass. With an empty
// selection no table is refused, the opposite of the Memo family.
class CQelXmlExportNeOsoVse final : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportNeOsoVse>
{
};
// Not final, because the Qmt profile derives from it.
class CQelXmlExportTPKVNeOsoVse : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportTPKVNeOsoVse>
{
};
// Named on top of a class that already has an identity; the filtering is still that of
// CQelXmlExportNeOso, two levels further down.
class CQelXmlExportTPKVNeOsoVseQmt final
    : public CQelXmlExportNamed<CQelXmlExportTPKVNeOsoVse, kQelExportTPKVNeOsoVseQmt>
{
};
class CQelXmlExportTPKVRezortNeOsoVse final
    : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportTPKVRezortNeOsoVse>
{
};

// The own node's rows only.
class CQelXmlExportNeOsoUzel : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportNeOsoUzel>
{
public:
    // The argument reaches the ownNodeOnly parameter of CQelXmlExportNeOso; without it the profile
    // would export the rows of other nodes too.
    CQelXmlExportNeOsoUzel() : CQelXmlExportNamed(true) {}
};
class CQelXmlExportTPKVNeOsoUzel : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportTPKVNeOsoUzel>
{
public:
    CQelXmlExportTPKVNeOsoUzel() : CQelXmlExportNamed(true) {}
};
class CQelXmlExportTPKVRezortNeOsoUzel final
    : public CQelXmlExportNamed<CQelXmlExportNeOso, kQelExportTPKVRezortNeOsoUzel>
{
public:
    CQelXmlExportTPKVRezortNeOsoUzel() : CQelXmlExportNamed(true) {}
};
// Needs no constructor of its own: the base CQelXmlExportNeOsoUzel already switches to the own
// node's rows. The same holds for CQelXmlExportTPKVZukaUstr, whose base is
// CQelXmlExportTPKVNeOsoUzel.
class CQelXmlExportTPKVZukaPob final : public CQelXmlExportNamed<CQelXmlExportNeOsoUzel, kQelExportTPKVZukaPob>
{
};
class CQelXmlExportTPKVZukaUstr final : public CQelXmlExportNamed<CQelXmlExportTPKVNeOsoUzel, kQelExportTPKVZukaUstr>
{
};

// The NoGid families combine the caller's selection with CanClearGid, which agrees to dropping the
// global keys for tables other than Typy.
class CQelXmlExportNoGidHlasSabl final : public CQelXmlExportNamed<CQelXmlExportNoGidMemo, kQelExportNoGidHlasSabl>
{
};
class CQelXmlExportNoGidMapObr final : public CQelXmlExportNamed<CQelXmlExportNoGidMemo, kQelExportNoGidMapObr>
{
};
// The plan and document profiles also take a node through SetStoreNodeGid; it has to be set before
// GetStoreNodeName is called, which throws on an empty GUID.
class CQelXmlExportNoGidEvidPlanPri final
    : public CQelXmlExportNamed<CQelXmlExportNoGidEvidPlan, kQelExportNoGidEvidPlanPri>
{
};
class CQelXmlExportNoGidEvidPlanVyd final
    : public CQelXmlExportNamed<CQelXmlExportNoGidEvidPlan, kQelExportNoGidEvidPlanVyd>
{
};
class CQelXmlExportNoGidEvidDoklNpri final
    : public CQelXmlExportNamed<CQelXmlExportNoGidEvidDokl, kQelExportNoGidEvidDoklNpri>
{
};
class CQelXmlExportNoGidEvidDoklVpri final
    : public CQelXmlExportNamed<CQelXmlExportNoGidEvidDokl, kQelExportNoGidEvidDoklVpri>
{
};
class CQelXmlExportNoGidEvidDoklPvst final
    : public CQelXmlExportNamed<CQelXmlExportNoGidEvidDokl, kQelExportNoGidEvidDoklPvst>
{
};
