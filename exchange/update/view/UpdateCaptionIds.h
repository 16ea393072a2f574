/*
 * Numbers the texts for the update page's title and subtitle and for its list columns.
 */
#pragma once

// Texts of the update wizard.
inline constexpr int kStrUpdatePageTitle = 3279;
inline constexpr int kStrUpdatePageSubtitle = 3280;
inline constexpr int kCapUpdateType = 5245;
inline constexpr int kCapUpdateLabel = 5244;
inline constexpr int kCapUpdateVersion = 5246;
inline constexpr int kCapUpdateNote = 5247;
