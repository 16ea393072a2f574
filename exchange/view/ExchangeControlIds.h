#pragma once

// The control ids of the data exchange's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kEncrypt = 6089;
inline constexpr int kDatImpSoub = 6112;
inline constexpr int kSites = 6372;
inline constexpr int kMap = 6375;
inline constexpr int kThreatsWizPrenXls = 6379;
inline constexpr int kTakePublicKey = 6396;
inline constexpr int kRecomputePlans = 6397;
inline constexpr int kFingerprintEdit = 6398;
inline constexpr int kShowFingerprint = 6399;
inline constexpr int kJeSkryt = 6764;
inline constexpr int kEmailUzlu = 6867;
inline constexpr int kGidUzluUzle = 6868;
inline constexpr int kNazUzlu = 6870;
inline constexpr int kNazImpSoub = 7217;
inline constexpr int kBatchDate = 7474;
inline constexpr int kVersion = 7475;
inline constexpr int kCaptionWizPrenExpPop = 7605;
inline constexpr int kServerAddress = 7607;
inline constexpr int kPorUzlu = 7778;
inline constexpr int kFirstOption = 7900;
inline constexpr int kWithoutPersonalData = 7906;
inline constexpr int kTpkvProperty = 7907;
inline constexpr int kExportWizPrenSelBase = 7912;
inline constexpr int kImportWizPrenSelBase = 7913;
inline constexpr int kFirstOptionWizPrenExpSkup = 7914;
inline constexpr int kSign = 7936;
inline constexpr int kNoteWizPrenExpNode = 8099;
inline constexpr int kImportQuestion = 8111;
inline constexpr int kOwnNodeWarning = 8112;
inline constexpr int kProtection = 8146;
inline constexpr int kIcon = 8601;
inline constexpr int kNodeNameWizPrenXlsLast = 8631;
inline constexpr int kKodUrceniTpkv = 8827;
inline constexpr int kReceiptIdent = 8973;
inline constexpr int kIssueIdent = 8974;
inline constexpr int kPasswordEditPswSec = 9077;
inline constexpr int kEncipheredEdit = 9079;
inline constexpr int kEncipherButton = 9080;
inline constexpr int kHintText = 9081;
