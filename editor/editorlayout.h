/*
 * Fixed geometry of the editor window, all in twips: the client size, the font, the tab strip and
 * page boxes, the page's controls in tab order, its divider lines, and which member field each
 * number box edits. It is only constant data; its users turn the twips into pixels and create the
 * widgets. Controls are matched across the tables by name, so a rename must change every table
 * that uses it.
 */
#pragma once

#include "state/memberfields.h"

// Where everything of the editor window sits, in twips (see ui/twips.h).
namespace EditorLayout {

inline constexpr int ClientWidth = 4875;  // below the menu bar
inline constexpr int ClientHeight = 3735;
// Font size in points, not twips.
inline constexpr double FontPointSize = 8.25;

struct Box
{
    // Left and top are relative to the parent: the client for TabStrip and Page, the page for
    // PageControls.
    int left, top, width, height;
};

// The strip ends at 120+4575 = 4695 across and 120+3495 = 3615 down, leaving 180 twips on the
// right and 120 at the bottom of the 4875 by 3735 client.
inline constexpr Box TabStrip{120, 120, 4575, 3495};
// The page ends at 240+4215 = 4455 and 600+2895 = 3495, so it stays inside the strip's 4695 by
// 3615.
inline constexpr Box Page{240, 600, 4215, 2895}; // over the tab strip's page area

enum class Kind { Label, TextBox, CheckBox, Button };

struct Control
{
    // The widget's object name, and the key that NumericBoxes uses to find a text box.
    const char* name;
    Kind kind;
    const char* caption;
    Box box; // labels take their size from their caption
};

// The member page's controls, in tab order; positions relative to the page.
inline constexpr Control PageControls[] = {
    {"Label1(0)", Kind::Label, "Level:", {1680, 0, 435, 210}},
    {"txtLevel", Kind::TextBox, "", {2160, 0, 375, 255}},
    {"Label1(1)", Kind::Label, "Name:", {0, 0, 450, 210}},
    {"txtName", Kind::TextBox, "", {600, 0, 735, 255}},
    {"chkAilments", Kind::CheckBox, "No Ailments", {2880, 0, 1215, 255}},
    {"Label1(2)", Kind::Label, "HP:", {0, 600, 240, 210}},
    {"txtHPL", Kind::TextBox, "", {360, 600, 615, 255}},
    {"txtHPR", Kind::TextBox, "", {1080, 600, 615, 255}},
    {"Label1(3)", Kind::Label, "AP:", {2160, 600, 255, 210}},
    {"txtAPL", Kind::TextBox, "", {2520, 600, 615, 255}},
    {"txtAPR", Kind::TextBox, "", {3240, 600, 615, 255}},
    {"Label1(4)", Kind::Label, "Str:", {0, 1200, 255, 210}},
    {"txtStr", Kind::TextBox, "", {360, 1200, 375, 255}},
    {"Label1(5)", Kind::Label, "Vig:", {0, 1560, 285, 210}},
    {"txtVig", Kind::TextBox, "", {360, 1560, 375, 255}},
    {"Label1(6)", Kind::Label, "Wis:", {0, 1920, 315, 210}},
    {"txtWis", Kind::TextBox, "", {360, 1920, 375, 255}},
    {"Label1(7)", Kind::Label, "Agl:", {1080, 1200, 285, 210}},
    {"txtAgl", Kind::TextBox, "", {1440, 1200, 375, 255}},
    {"Label1(8)", Kind::Label, "Mag:", {1080, 1560, 345, 210}},
    {"txtMag", Kind::TextBox, "", {1440, 1560, 375, 255}},
    {"Label1(9)", Kind::Label, "Lck:", {1080, 1920, 300, 210}},
    {"txtLuck", Kind::TextBox, "", {1440, 1920, 375, 255}},
    {"Label1(10)", Kind::Label, "Atk:", {2160, 1200, 285, 210}},
    {"txtAtk", Kind::TextBox, "", {2520, 1200, 375, 255}},
    {"Label1(11)", Kind::Label, "Def:", {2160, 1560, 300, 210}},
    {"txtDef", Kind::TextBox, "", {2520, 1560, 375, 255}},
    {"Label1(12)", Kind::Label, "Int:", {2160, 1920, 210, 210}},
    {"txtInt", Kind::TextBox, "", {2520, 1920, 375, 255}},
    {"Label1(13)", Kind::Label, "Act:", {3240, 1200, 300, 210}},
    {"txtAct", Kind::TextBox, "", {3600, 1200, 375, 255}},
    {"Label1(14)", Kind::Label, "Fte:", {3240, 1560, 270, 210}},
    {"txtFate", Kind::TextBox, "", {3600, 1560, 375, 255}},
    {"cmdGold", Kind::Button, "&Max Out Gold - NO", {0, 2400, 1695, 375}},
    {"Label2", Kind::Label, "Made by fans, for fans", {2520, 2520, 1695, 210}},
    {"Label1(15)", Kind::Label, "Exp:", {3240, 1920, 315, 210}},
    {"txtExp", Kind::TextBox, "", {3600, 1920, 615, 255}},
};

// Horizontal divider lines across the page, one pixel thick.
struct Line
{
    const char* name;
    // One horizontal line at top, from left to right, in page coordinates.
    int left, top, right;
};

// Drawn at 360 between the name row (0) and the HP and AP row (600), at 960 above the stats from
// 1200, and at 2280 between the last stat row (1920+255 = 2175) and the gold button at 2400.
inline constexpr Line DividerLines[] = {
    {"Line1(0)", 0, 360, 4200},
    {"Line1(1)", 0, 960, 4200},
    {"Line1(2)", 0, 2280, 4200},
};

// Which member field each numeric box edits.
struct NumericBox
{
    const char* name;
    Process::MemberField field;
};

// Each text box in PageControls except txtName has exactly one entry here, 17 in all. A new number
// box needs both a control and an entry.
inline constexpr NumericBox NumericBoxes[] = {
    {"txtExp", Process::MemberField::Exp},   {"txtLevel", Process::MemberField::Level},
    {"txtHPL", Process::MemberField::HPL},   {"txtHPR", Process::MemberField::HPR},
    {"txtAPL", Process::MemberField::APL},   {"txtAPR", Process::MemberField::APR},
    {"txtStr", Process::MemberField::Str},   {"txtAgl", Process::MemberField::Agl},
    {"txtVig", Process::MemberField::Vig},   {"txtWis", Process::MemberField::Wis},
    {"txtMag", Process::MemberField::Mag},   {"txtLuck", Process::MemberField::Luck},
    {"txtAtk", Process::MemberField::Atk},   {"txtDef", Process::MemberField::Def},
    {"txtInt", Process::MemberField::Int},   {"txtFate", Process::MemberField::Fate},
    {"txtAct", Process::MemberField::Act},
};

// Used as the name box's maximum length.
inline constexpr int NameLength = 4; // characters the name box takes

} // namespace EditorLayout
