/*
 * Declares how several means-resource fields are bound to columns, captions and picker templates,
 * and gives the request item's means field a commit check that also fills the item. CanCommit
 * searches the node's stock items by the committed name first and the catalogue second, and copies
 * the first match into the means row that the field edits. Both searches share the filter and the
 * copying step, so their results must carry the same column names.
 */
#include "registers/resources/view/means/ZdrojeProstrEd.h"

#include "codelists/RsMJ.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"

namespace QelEditSpecs {
constexpr E IdeMJ{.column = "IdeMJ", .captionId = kCapIdeMJ};
constexpr E NazUcelUziti{.column = "NazUcelUziti", .captionId = kCapNazUcelUziti, .templateId = kTplUcelUzitiList};
constexpr E Sarze{.column = "Sarze", .captionId = kCapSarze};
constexpr E Podpol{.column = "Podpol", .captionId = kCapPodpol, .flags = E::kStartsEdit};
constexpr E Partie{.column = "Partie", .captionId = kCapPartie, .flags = E::kStartsEdit};
constexpr E Umisteni{.column = "Umisteni", .captionId = kCapUmisteni, .flags = E::kStartsEdit};
constexpr E Mno{.column = "Mno", .captionId = kCapMno};
constexpr E MnoPocetPrac{.column = "Mno", .captionId = kCapMnoPocetPrac};
// The create hook makes the field a CNazPozProstrEd, so that its CanCommit runs for this column.
constexpr E NazPozProstr{.column = "NazProstr",
                         .captionId = kCapNazProstr,
                         .targetId = kPickProstr,
                         .templateId = kTplProstrList,
                         .flags = kS,
                         .create = QelEditOf<CNazPozProstrEd>};
} // namespace QelEditSpecs

// Only the base class's check can refuse the name; an unknown one, or a failed search, still
// commits and fills nothing.
bool CNazPozProstrEd::CanCommit()
{
    if (!CNazProstrEd::CanCommit())
        return false;
    // The field edits the means row, whose master must be the request item; with any other owner
    // the name stays as typed.
    auto* means = dynamic_cast<CRsProstr*>(GetRecordset());
    auto* item = means ? dynamic_cast<CRsAnZdroje*>(means->GetMaster()) : nullptr;
    const QString name = GetText();
    if (!item || name.isEmpty() || !means->m_pTypy || !means->m_pMJ)
        return true;
    const long node = item->GetOwnNode();
    // For source X and node 7 the filter begins with X.nUzlu = 7; the source differs between the
    // two searches, while the name is compared in Prostr in both.
    const auto sameName = [&name, node](const QString& nodeSource) {
        return nodeSource + QStringLiteral(".nUzlu = ") + QString::number(node) + QStringLiteral(" AND ") +
               QelEquals(QStringLiteral("Prostr.NazProstr"), name);
    };
    // The row found gives the means its name, type and unit; true when there was one.
    const auto copyMeans = [means](CZyrRecordset& found) {
        if (found.IsEOF())
            return false;
        means->m_strNazProstr = found.GetFieldTextByName(QStringLiteral("NazProstr"), true, true);
        // The type key is found by its qualified name, which must be spelled as in both
        // SetMultiFetch lists.
        means->m_nTypuProstr = CZyrRecordset::TextToLong(
            found.GetFieldText(found.GetFetchColumnIndex(QStringLiteral("Typy.nTypu")), true, true));
        means->m_pTypy->m_strNazTypu = found.GetFieldTextByName(QStringLiteral("NazTypu"), true, true);
        means->m_pMJ->m_strIdeMJ = found.GetFieldTextByName(QStringLiteral("IdeMJ"), true, true);
        return true;
    };

    CRsAnZdroje items(item->GetDatabase());
    items.Initialize();
    items.m_pProstr->SetUsed();
    items.m_pProstr->Initialize();
    items.m_pProstr->m_pTypy->SetUsed();
    items.m_pProstr->m_pMJ->SetUsed();
    items.SetMultiFetch(10, QStringLiteral("IdeAnZdroje,NazTypu,Typy.nTypu,NazProstr,IdeMJ"));
    items.SetFilter(sameName(items.GetSourceName()));
    bool copied = false;
    if (items.Open()) {
        // Kept aside until copyMeans confirms a row; the catalogue search fetches no resource
        // identifier, so a match there leaves m_strIdeAnZdroje alone.
        const QString ident =
            items.IsEOF() ? QString() : items.GetFieldTextByName(QStringLiteral("IdeAnZdroje"), true, true);
        copied = copyMeans(items);
        if (copied)
            item->m_strIdeAnZdroje = ident;
        items.Close();
    }
    if (!copied) {
        CRsProstr catalogue(item->GetDatabase());
        catalogue.Initialize();
        catalogue.m_pTypy->SetUsed();
        catalogue.m_pMJ->SetUsed();
        catalogue.SetMultiFetch(10, QStringLiteral("NazTypu,Typy.nTypu,NazProstr,IdeMJ"));
        catalogue.SetFilter(sameName(catalogue.GetSourceName()));
        if (catalogue.Open()) {
            copied = copyMeans(catalogue);
            catalogue.Close();
        }
    }
    if (copied)
        FillLinked(false);
    return true;
}
