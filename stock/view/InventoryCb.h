#pragma once

#include "app/entity/FixedTextCb.h"
#include "app/entity/QelComboBoxMember.h"
#include "stock/RsEvidInventSkup.h"
#include "stock/RsUdal.h"

namespace QelComboSpecs {
inline constexpr unsigned kRefillFill = C::kRefillOnSelect | C::kFillOnSelect;
inline constexpr C IdeDruhZasob{"IdeDruhZasob", 4121,        "Druh zásob", nullptr,
                                nullptr,        kRefillFill, nullptr,      "nDruhZasob"};
inline constexpr C IdeEvidSkladu{"IdeEvidSkladu", 4126,        "Evidenční sklad", nullptr,
                                 nullptr,         kRefillFill, nullptr,           "nEvidSkladu"};
inline constexpr C NazEvidInventSkup{"NazEvidInventSkup", 4223, "Inventurní skupina", nullptr, nullptr, 0, nullptr,
                                     "nEvidInventSkup"};
inline constexpr C NazEvidInventSkupZ{"NazEvidInventSkup", 4903,    "Z invent. skup.", nullptr, nullptr,
                                      kRefillFill,         nullptr, "nEvidInventSkup"};
inline constexpr C NazEvidInvent{"NazEvidInventSkup", 4223, "Inventurní skupina"};
inline constexpr C NazMapObr{"NazMapObr", 5661,      "Název mapové ikony", nullptr,
                             nullptr,     C::kEmpty, "NazMapObr",          "nMapObr"};
inline constexpr C IdeEvidUdal{"IdeEvidUdal", 4900, "Evid.č.kriz.sit.", nullptr, "Udal", kRefillFill};
inline constexpr C IdeUdalosti{"IdeAnPrj", 4208, "Ident. řeš. mim. udál.", nullptr, "AnPrj", kRefillFill};
inline constexpr C NazUdalosti{"NazAnPrj", 4594, "Název řešení mimořádné události", nullptr, "AnPrj", kRefillFill};
inline constexpr C IdeEvidUdalN{"IdeEvidUdal", 4900, "Evid.č.kriz.sit.", nullptr, nullptr, 0, nullptr, "nUdal"};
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
    bool IsFixedAfterSave() const override
    {
        return !this->currentText().isEmpty() && CQelComboBoxWithN::IsFixedAfterSave();
    }
};

using CNazEvidInventSkupNewCb = CNazEvidInventSkupNewOf<QS::NazEvidInventSkup>;
using CNazEvidInventCb = CQelComboOf<QS::NazEvidInvent, CRsEvidInventSkup, CZyrComboBox>;
using CIdeEvidUdalNCb = CQelComboOf<QS::IdeEvidUdalN, CRsUdal, CQelComboBoxWithN, CRsUdal>;

// The inventory groups, fixed by the reserves authority; choosing one selects its accounting
// group in m_pGroupCombo.
class CNazEvidInventSkupCisCb : public CFixedTextCb
{
public:
    explicit CNazEvidInventSkupCisCb(QWidget* parent = nullptr);
    bool Validate() override;
    // The accounting-group text of an inventory group; empty for any other text.
    static QString AccountingGroupText(const QString& group);

    CZyrComboBox* m_pGroupCombo = nullptr;
};
