// Window classes, captions and control IDs of the main and settings windows (also used by the end-to-end driver).
#pragma once

namespace corvane::ids {

inline constexpr const char16_t* kMainClass = u"TfrmMain";
inline constexpr const char16_t* kMainCaption = u"Corvane for Quorlog";
inline constexpr const char16_t* kSettingsClass = u"TfrmSettings";
inline constexpr const char16_t* kSettingsCaption = u"Settings";

// Main window. The four fields are children of their group boxes, the rest of the window itself.
inline constexpr int kGroupBox1 = 100;
inline constexpr int kEdCallHRD = 101;
inline constexpr int kEdNR1 = 102;
inline constexpr int kGroupBox2 = 105;
inline constexpr int kEdCallWKD = 103;
inline constexpr int kEdNR2 = 104;
inline constexpr int kBtnSaveQSO = 110;
inline constexpr int kBtnClear = 111;
inline constexpr int kCbHide = 112;

// Main menu commands.
inline constexpr int kMenuStartMrp40 = 201;
inline constexpr int kMenuStartSkimmer = 202;
inline constexpr int kMenuSettings = 203;

// Settings window (fields and buttons are children of their group boxes).
inline constexpr int kSettingsGroupBox1 = 300;
inline constexpr int kEdPathMRP = 301;
inline constexpr int kBtnMRP = 302;
inline constexpr int kSettingsGroupBox2 = 305;
inline constexpr int kEdPathCWSkimmer = 303;
inline constexpr int kBtnCWSkimmer = 304;

}  // namespace corvane::ids
