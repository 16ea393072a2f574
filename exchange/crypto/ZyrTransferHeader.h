#pragma once

#include <QString>

// The batch data of a transfer file as the XML header and the envelope's plain header carry
// them (the element names of the XML header beside each).
struct CZyrTransferHeader
{
    QString batchGuid;       // gdavky; in an envelope its own GUID
    QString nodeGuid;        // guzlu
    QString profileGuid;     // gtypupren
    QString profileCaption;  // naztypupren
    QString nodeName;        // nazuzlu
    QString nodeEmail;       // emailuzlu
    QString batchTime;       // datdavky; in an envelope the packing time
    QString batchNote;       // popisdavky
    QString databaseName;    // nazdb
    QString databaseVersion; // verdb
    QString publicKey;       // pubkeyuzlu
};
