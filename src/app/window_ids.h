// Window classes, captions and control IDs of the main and settings windows (also used by the end-to-end driver).
#pragma once

namespace corvane::ids {

inline constexpr const char16_t* kMainClass = u"TfrmMain";
inline constexpr const char16_t* kMainCaption = u"Corvane for Quorlog";
inline constexpr const char16_t* kSettingsClass = u"TfrmSettings";
inline constexpr const char16_t* kSettingsCaption = u"Settings";

// Main window, each control named as it is, with its caption or what it holds. The four fields are
// children of their group boxes, the rest of the window itself.
inline constexpr int kGroupBox1 = 100;   // "Heard"
inline constexpr int kEdCallHRD = 101;   // heard callsign
inline constexpr int kEdNR1 = 102;       // heard number
inline constexpr int kGroupBox2 = 105;   // "Worked"
inline constexpr int kEdCallWKD = 103;   // worked callsign
inline constexpr int kEdNR2 = 104;       // worked number
inline constexpr int kBtnSaveQSO = 110;  // "Save QSO"
inline constexpr int kBtnClear = 111;    // "Clear"
inline constexpr int kCbHide = 112;      // "Hide Contest Window Quorlog"

// Main menu commands: the items S1 to S4.
inline constexpr int kMenuStartMrp40 = 201;    // S1, "Start MRP40"
inline constexpr int kMenuStartSkimmer = 202;  // S2, "Start CW Skimmer"
inline constexpr int kMenuSettings = 203;      // S3, "Settings"
inline constexpr int kMenuCheck = 204;         // S4, "Check": shows and hides the Check window

// Settings window (fields and buttons are children of their group boxes); its group boxes are
// GroupBox1 to GroupBox3 there too.
inline constexpr int kSettingsGroupBox1 = 300;  // GroupBox1, "MRP40"
inline constexpr int kEdPathMRP = 301;          // MRP40's path
inline constexpr int kBtnMRP = 302;             // "Path to ..." for MRP40
inline constexpr int kSettingsGroupBox2 = 305;  // GroupBox2, "CW Skimmer"
inline constexpr int kEdPathCWSkimmer = 303;    // CW Skimmer's path
inline constexpr int kBtnCWSkimmer = 304;       // "Path to ..." for CW Skimmer
inline constexpr int kSettingsGroupBox3 = 308;  // GroupBox3, "Check file"
inline constexpr int kEdPathCheckFile = 306;    // the check file's path
inline constexpr int kBtnCheckFile = 307;       // "Path to ..." for the check file

}  // namespace corvane::ids
