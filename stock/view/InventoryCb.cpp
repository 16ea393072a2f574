#include "stock/view/InventoryCb.h"

#include "framework/platform/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/StockCaptionIds.h"

namespace {

// The inventory groups with the accounting groups they fall under.
const std::pair<const char*, const char*> kInventGroups[] = {
    {"01. PKW - účelové disponibilní - u", "PKW.01 - účelové disponibilní - u"},
    {"02. PKW - vyčleněné - v", "PKW.02 - vyčleněné - v"},
    {"03. PKW - komerční nájmy a výpůjčky mimo krizi - d", "PKW.03 - komerční nájmy a výpůjčky mimo krizi - d"},
    {"04. PKW - výdej na krizi bez rozlišení podle jednotlivých krizí - k",
     "PKW.04 - výdej na krizi bez rozlišení podle jednotlivých krizí - k"},
    {"05. PKW - vydané k řešení mimořádných událostí - m", "PKW.05 - vydané k řešení mimořádných událostí - m"},
    {"06. PKW - vydané do opravy a údržby, k revizi, TZH, atp., nad 24 hodin - o",
     "PKW.06 - vydané do opravy a údržby, k revizi, TZH, atp., nad 24 hodin - o"},
    {"07. Samostatné movité věci a soubory movitých věcí - s",
     "MAJ.22 - samostatné movité věci a soubory movitých věcí - s"},
    {"08. Drobný dlouhodobý hmotný majetek - h", "MAJ.28 - drobný dlouhodobý hmotný majetek - h"},
    {"09. Drobný dlouhodobý nehmotný majetek - n", "MAJ.18 - drobný dlouhodobý nehmotný majetek - n"},
    {"10. Pozemky - p", "MAJ.31 - pozemky - p"},
    {"11. Stavby a budovy - b", "MAJ.21 - stavby a budovy - b"},
    {"12. PKW - na prodej, obměny, záměny - z", "PKW.12 - na prodej, obměny, záměny - z"},
    {"13. PKW - prostředky vyjmuté z pohotovosti - w", "PKW.13 - prostředky vyjmuté z pohotovosti - w"},
};

constexpr SQelFixedTextSpec kNazEvidInventSkupCis{.column = "NazEvidInventSkup", .empty = EEmptyItem::Allowed};

} // namespace

CNazEvidInventSkupCisCb::CNazEvidInventSkupCisCb(QWidget* parent)
    : CFixedTextCb(kNazEvidInventSkupCis, QString(), parent)
{
    for (const auto& [group, accounting] : kInventGroups)
        AddItemText(QString::fromUtf8(group));
}

QString CNazEvidInventSkupCisCb::AccountingGroupText(const QString& group)
{
    for (const auto& [name, accounting] : kInventGroups) {
        if (group == QString::fromUtf8(name))
            return QString::fromUtf8(accounting);
    }
    return QString();
}

bool CNazEvidInventSkupCisCb::Validate()
{
    if (!CFixedTextCb::Validate())
        return false;
    const QString accounting = AccountingGroupText(GetSelectedText());
    if (!m_pGroupCombo || accounting.isEmpty())
        return true;
    m_pGroupCombo->setCurrentIndex(m_pGroupCombo->findText(accounting, Qt::MatchStartsWith));
    if (m_pGroupCombo->Validate())
        m_pGroupCombo->FillLinked(false);
    return true;
}

namespace QelComboSpecs {
constexpr C NazEvidInventSkup = EvidInventSkup(kCapEvidInventSkup);
constexpr C NazEvidInventSkupNew = EvidInventSkup(kCapEvidInventSkup, 0, QelComboOf<CNazEvidInventSkupNewCb>);
constexpr C NazEvidInvent{.column = "NazEvidInventSkup",
                          .captionId = kCapEvidInventSkup,
                          .flags = C::kAnyNode,
                          .listSet = QelListOf<CRsEvidInventSkup>};
constexpr C IdeEvidUdalN{.column = "IdeEvidUdal",
                         .captionId = kCapIdeEvidUdal,
                         .keyColumn = "nUdal",
                         .listSet = QelListOf<CRsUdal>,
                         .ownSet = QelListOf<CRsUdal>};
} // namespace QelComboSpecs
