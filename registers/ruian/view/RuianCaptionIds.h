#pragma once

// Texts of the address register's import wizards.
inline constexpr int kStrAdresyWizardTitle = 3249;
inline constexpr int kStrAdresyWizardSubtitle = 3250;
inline constexpr int kStrObceWizardTitle = 3251;
inline constexpr int kStrObceWizardSubtitle = 3252;
