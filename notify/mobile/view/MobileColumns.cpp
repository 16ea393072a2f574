#include "notify/mobile/view/MobileColumns.h"

#include "maps/RsShpZdroje.h"
#include "notify/mobile/view/MobileEdition.h"
#include "registers/resources/RsAnZdroje.h"

std::vector<CZyrColumnDecl> MobileColumnsOfEdition(std::span<const SMobileColumn> columns)
{
    const bool extended = MobileIsExtendedEdition();
    std::vector<CZyrColumnDecl> shown;
    for (const SMobileColumn& column : columns) {
        if (extended || !column.extended)
            shown.push_back(column.column);
    }
    return shown;
}

CZyrRecordset* MobileAttachLastPosition(CRsAnZdroje& resource, const QString& relation)
{
    return resource.AddDetail(QStringLiteral("nAnZdroje"), relation,
                              std::make_unique<CRsShpZdrojePosledni>(resource.GetDatabase()));
}
