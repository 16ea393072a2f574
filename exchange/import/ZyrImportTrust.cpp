/*
 * Turns the facts about a transfer file into the fields that the import's rules read.
 */
#include "exchange/import/ZyrImportTrust.h"

#include "exchange/import/ZyrXmlImport.h"

SZyrImportTrust SZyrImportTrust::Decide(const QString& sender, bool verified, bool restore, const QString& ownGuid,
                                        long ownNode, bool usersMayChange)
{
    // With an empty own GUID, ownSender stays false even when the sender is empty too.
    return {.sender = sender,
            .verified = verified,
            .restore = restore,
            .ownNodeKnown = !ownGuid.isEmpty(),
            .ownNode = ownNode,
            .ownSender = !ownGuid.isEmpty() && CZyrXmlImport::IsSameNodeGuid(sender, ownGuid),
            .usersMayChange = usersMayChange};
}
