/*
 * Pairs constexpr column specs with register recordsets to make the combo-box types that stock
 * forms place. The spec object itself is the template argument of CQelComboOf, so two specs with
 * equal strings still give distinct types, and being inline they name the same type in every file
 * that includes them. Where a spec cannot express a behaviour, a derived class overrides it: when
 * a value becomes fixed, how the list is filled or which filter it gets. Spec arguments are
 * positional, so nullptr and 0 hold the places of the later ones.
 */
#pragma once

#include "app/entity/FixedTextCb.h"
#include "app/entity/QelComboBoxMember.h"
#include "maps/RsMapObr.h"
#include "maps/RsShpSkup.h"
#include "notify/RsSitParHodn.h"
#include "registers/codes/RsAnPrjSkup.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsOrp.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsZkr.h"
#include "registers/codes/view/RezortyCb.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/processors/RsRes.h"
#include "registers/railway/RsInfraTrate.h"
#include "registers/warehouses/RsEvidSklady.h"
#include "risk/RsDuslSkup.h"
#include "stock/RsEvidInventSkup.h"
#include "stock/RsUdal.h"

#include <QStringList>

namespace QelComboSpecs {
// Joins two bits of one mask, so a test for either flag succeeds; the specs that use it pass it as
// the sixth argument.
inline constexpr unsigned kRefillFill = C::kRefillOnSelect | C::kFillOnSelect;
// The number is written out here and again as kCapDruhZasob in StockCaptionIds.h, so a change of
// 4121 has to be made in both places.
inline constexpr C IdeDruhZasob{"IdeDruhZasob", 4121,        "Druh zásob", nullptr,
                                nullptr,        kRefillFill, nullptr,      "nDruhZasob"};
inline constexpr C IdeEvidSkladu{"IdeEvidSkladu", 4126,        "Evidenční sklad", nullptr,
                                 nullptr,         kRefillFill, nullptr,           "nEvidSkladu"};
inline constexpr C NazEvidInventSkup{"NazEvidInventSkup", 4223, "Inventurní skupina", nullptr, nullptr, 0, nullptr,
                                     "nEvidInventSkup"};
// Shares its first and last strings with NazEvidInventSkup, but has caption number 4903 instead of
// 4223 and passes the refill flags where the other passes 0.
inline constexpr C NazEvidInventSkupZ{"NazEvidInventSkup", 4903,    "Z invent. skup.", nullptr, nullptr,
                                      kRefillFill,         nullptr, "nEvidInventSkup"};
// Stops after the caption text, so nEvidInventSkup is not passed; CNazEvidInventCb accordingly
// builds on CZyrComboBox rather than CQelComboBoxWithN.
inline constexpr C NazEvidInvent{"NazEvidInventSkup", 4223, "Inventurní skupina"};
inline constexpr C NazMapObr{"NazMapObr", 5661,      "Název mapové ikony", nullptr,
                             nullptr,     C::kEmpty, "NazMapObr",          "nMapObr"};
inline constexpr C NazAnPrjSkup{"NazAnPrjSkup", 0, nullptr, nullptr, nullptr, C::kEmpty, "NazAnPrjSkup", "nAnPrjSkup"};
inline constexpr C NazAnPrjSkupChar003{"Char003", 0, nullptr, "NazAnPrjSkup", "AnPrjSkup", C::kEmpty};
inline constexpr C NazCinnosti{"NazCinnosti"};
inline constexpr C NazDuslSkup{"NazDuslSkup"};
inline constexpr C NazShpSkup{"NazShpSkup"};
inline constexpr C NazOrp{"NazOrp", 0, nullptr, nullptr, nullptr, C::kEmpty};
inline constexpr C IdeZkr{"IdeZkr", 0, nullptr, "IdeZkr", "Zkr"};
inline constexpr C IdeEvidUdal{"IdeEvidUdal", 4900, "Evid.č.kriz.sit.", nullptr, "Udal", kRefillFill};
inline constexpr C IdeUdalosti{"IdeAnPrj", 4208, "Ident. řeš. mim. udál.", nullptr, "AnPrj", kRefillFill};
inline constexpr C NazUdalosti{"NazAnPrj", 4594, "Název řešení mimořádné události", nullptr, "AnPrj", kRefillFill};
// Same first string and number as IdeEvidUdal, but without "Udal" and the refill flags; it passes
// nUdal as the eighth argument instead, for the combo built on CQelComboBoxWithN.
inline constexpr C IdeEvidUdalN{"IdeEvidUdal", 4900, "Evid.č.kriz.sit.", nullptr, nullptr, 0, nullptr, "nUdal"};
// The seventh string lists two columns, PorSitParHodn ahead of the value column. HodnParNum has
// the same shape, so keep the two in step.
inline constexpr C HodnParText{
    "HodnParText", 0, nullptr, nullptr, "SitParHodn", C::kEmpty | C::kKeyedList, "PorSitParHodn, HodnParText"};
inline constexpr C HodnParNum{
    "HodnParNum", 0, nullptr, nullptr, "SitParHodn", C::kEmpty | C::kKeyedList, "PorSitParHodn, HodnParNum"};
} // namespace QelComboSpecs

namespace QS = QelComboSpecs;

using CNazEvidInventSkupCb =
    CQelComboOf<QS::NazEvidInventSkup, CRsEvidInventSkup, CQelComboBoxWithN, CRsEvidInventSkup>;

// An inventory group that may be chosen once and is then kept, also after the record is saved.
template <const SQelComboSpec& S>
class CNazEvidInventSkupNewOf : public CQelComboOf<S, CRsEvidInventSkup, CQelComboBoxWithN, CRsEvidInventSkup>
{
public:
    using CQelComboOf<S, CRsEvidInventSkup, CQelComboBoxWithN, CRsEvidInventSkup>::CQelComboOf;
    // An empty text returns false before the base is asked, so a saved record without a group can
    // still be given one; once a text is present, CQelComboBoxWithN decides.
    bool IsFixedAfterSave() const override
    {
        // The this-> is required: the base class depends on S, and an unqualified currentText()
        // would not be looked up there.
        return !this->currentText().isEmpty() && CQelComboBoxWithN::IsFixedAfterSave();
    }
};

using CNazEvidInventSkupNewCb = CNazEvidInventSkupNewOf<QS::NazEvidInventSkup>;
using CNazEvidInventCb = CQelComboOf<QS::NazEvidInvent, CRsEvidInventSkup, CZyrComboBox>;
using CNazAnPrjSkupCb = CQelComboOf<QS::NazAnPrjSkup, CRsAnPrjSkup, CQelComboBoxWithN, CRsAnPrjSkup>;
using CNazAnPrjSkupChar003Cb = CQelComboOf<QS::NazAnPrjSkupChar003, CRsAnPrjSkup>;
using CNazCinnostiCb = CQelComboOf<QS::NazCinnosti, CRsCinnosti>;
using CNazDuslSkupCb = CQelComboOf<QS::NazDuslSkup, CRsDuslSkup>;
using CNazShpSkupCb = CQelComboOf<QS::NazShpSkup, CRsShpSkup>;
using CNazOrpCb = CQelComboOf<QS::NazOrp, CRsOrp>;
using CIdeEvidUdalNCb = CQelComboOf<QS::IdeEvidUdalN, CRsUdal, CQelComboBoxWithN, CRsUdal>;

// Abbreviations that collect in one field, each chosen one appended after ", ". A form may offer
// texts of its own in m_extraTexts instead of the register's.
class CIdeZkrCb : public CQelComboOf<QS::IdeZkr, CRsZkr>
{
public:
    explicit CIdeZkrCb(const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;

    QStringList m_extraTexts;
};

// A value offered for a situation-report parameter: on a report's parameter row only that
// parameter's values.
template <const SQelComboSpec& S, class ListSet> class CHodnParOf : public CQelComboOf<S, ListSet>
{
public:
    using CQelComboOf<S, ListSet>::CQelComboOf;
    // Written once for both lists, so the text and the number combo restrict their rows by the
    // same rule.
    QString GetListFilter() const override;
};

using CHodnParTextCb = CHodnParOf<QS::HodnParText, CRsSitParHodnText>;
using CHodnParNumCb = CHodnParOf<QS::HodnParNum, CRsSitParHodnNum>;

// The inventory groups, fixed by the reserves authority; choosing one selects its accounting
// group in m_pGroupCombo.
class CNazEvidInventSkupCisCb : public CFixedTextCb
{
public:
    explicit CNazEvidInventSkupCisCb(QWidget* parent = nullptr);
    bool Validate() override;
    // The accounting-group text of an inventory group; empty for any other text.
    static QString AccountingGroupText(const QString& group);

    // Starts null and is not a constructor parameter, so the form has to assign it after creating
    // the combo.
    CZyrComboBox* m_pGroupCombo = nullptr;
};
