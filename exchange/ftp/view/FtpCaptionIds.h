#pragma once

#include "product/entity/QelEntityCaptionIds.h"

// Texts of the wizard that sends a transfer file to the FTP server.
inline constexpr int kStrFtpWizardCaption = 3121;
inline constexpr int kStrFtpPageTitle = 3272;
inline constexpr int kStrFtpPageSubtitle = 3273;
inline constexpr int kStrFtpFileNameField = kCapNazevSouboru;
