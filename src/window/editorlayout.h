// Where every control of the editor window sits, and its texts.
#pragma once

#include "party/memberfields.h"

#include <QtGlobal>

#include <variant>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Where everything of the editor window sits, in twips (see ui/twips.h). The texts
// that are not the game's own words are marked for translation, in the context
// "EditorLayout", and translated where they are shown.
namespace EditorLayout {

//: The program's name, in the title bar and over its messages.
inline constexpr char Caption[] = QT_TRANSLATE_NOOP("EditorLayout", "Quorvane I Save State Editor");

inline constexpr int ClientWidth = 4875;  // below the menu bar
inline constexpr int ClientHeight = 3735;
inline constexpr double FontPointSize = 8.25;

struct Box
{
    int left, top, width, height;
};

inline constexpr Box TabStrip{120, 120, 4575, 3495};
inline constexpr Box Page{240, 600, 4215, 2895}; // over the tab strip's page area

// The member page's widgets that the window works with, each filled in by the row of
// PageControls that creates it.
struct PageWidgets
{
    QLineEdit* txtName = nullptr;
    QLineEdit* txtLevel = nullptr;
    QLineEdit* txtExp = nullptr;
    QLineEdit* txtHPL = nullptr;
    QLineEdit* txtHPR = nullptr;
    QLineEdit* txtAPL = nullptr;
    QLineEdit* txtAPR = nullptr;
    QLineEdit* txtStr = nullptr;
    QLineEdit* txtVig = nullptr;
    QLineEdit* txtWis = nullptr;
    QLineEdit* txtAgl = nullptr;
    QLineEdit* txtMag = nullptr;
    QLineEdit* txtLuck = nullptr;
    QLineEdit* txtAtk = nullptr;
    QLineEdit* txtDef = nullptr;
    QLineEdit* txtInt = nullptr;
    QLineEdit* txtAct = nullptr;
    QLineEdit* txtFate = nullptr;
    QCheckBox* chkAilments = nullptr;
    QPushButton* cmdGold = nullptr;
    QLineEdit* txtGold = nullptr;
};

using TextBoxSlot = QLineEdit* PageWidgets::*;

// A label is kept by no one; it names the box it labels (its buddy), if any.
struct Label
{
    TextBoxSlot buddy;
};

// What a row creates, and where the window keeps it.
using Slot = std::variant<Label, TextBoxSlot, QCheckBox* PageWidgets::*, QPushButton* PageWidgets::*>;

struct Control
{
    const char* name;
    Slot slot;
    const char* caption;
    Box box; // labels take their size from their caption
};

// The gold button's two captions, off and on; both keep the access key.
inline constexpr char GoldOffCaption[] = QT_TRANSLATE_NOOP("EditorLayout", "&Max Out Gold - NO");
//: The Max Out Gold button's caption while the choice is on.
inline constexpr char GoldOnCaption[] = QT_TRANSLATE_NOOP("EditorLayout", "&Max Out Gold - OK");

// The member page's controls, in tab order; positions relative to the page.
inline constexpr Control PageControls[] = {
    {"Label1(0)", Label{&PageWidgets::txtLevel}, "Level:", {1680, 0, 435, 210}},
    {"txtLevel", &PageWidgets::txtLevel, "", {2160, 0, 375, 255}},
    {"Label1(1)", Label{&PageWidgets::txtName}, "Name:", {0, 0, 450, 210}},
    {"txtName", &PageWidgets::txtName, "", {600, 0, 735, 255}},
    {"chkAilments", &PageWidgets::chkAilments, QT_TRANSLATE_NOOP("EditorLayout", "No Ailments"), {2880, 0, 1335, 255}},
    {"Label1(2)", Label{&PageWidgets::txtHPL}, "HP:", {0, 600, 240, 210}},
    {"txtHPL", &PageWidgets::txtHPL, "", {360, 600, 615, 255}},
    {"txtHPR", &PageWidgets::txtHPR, "", {1080, 600, 615, 255}},
    {"Label1(3)", Label{&PageWidgets::txtAPL}, "AP:", {2160, 600, 255, 210}},
    {"txtAPL", &PageWidgets::txtAPL, "", {2520, 600, 615, 255}},
    {"txtAPR", &PageWidgets::txtAPR, "", {3240, 600, 615, 255}},
    {"Label1(4)", Label{&PageWidgets::txtStr}, "Str:", {0, 1200, 255, 210}},
    {"txtStr", &PageWidgets::txtStr, "", {360, 1200, 375, 255}},
    {"Label1(5)", Label{&PageWidgets::txtVig}, "Vig:", {0, 1560, 285, 210}},
    {"txtVig", &PageWidgets::txtVig, "", {360, 1560, 375, 255}},
    {"Label1(6)", Label{&PageWidgets::txtWis}, "Wis:", {0, 1920, 315, 210}},
    {"txtWis", &PageWidgets::txtWis, "", {360, 1920, 375, 255}},
    {"Label1(7)", Label{&PageWidgets::txtAgl}, "Agl:", {1080, 1200, 285, 210}},
    {"txtAgl", &PageWidgets::txtAgl, "", {1440, 1200, 375, 255}},
    {"Label1(8)", Label{&PageWidgets::txtMag}, "Mag:", {1080, 1560, 345, 210}},
    {"txtMag", &PageWidgets::txtMag, "", {1440, 1560, 375, 255}},
    {"Label1(9)", Label{&PageWidgets::txtLuck}, "Lck:", {1080, 1920, 300, 210}},
    {"txtLuck", &PageWidgets::txtLuck, "", {1440, 1920, 375, 255}},
    {"Label1(10)", Label{&PageWidgets::txtAtk}, "Atk:", {2160, 1200, 285, 210}},
    {"txtAtk", &PageWidgets::txtAtk, "", {2520, 1200, 375, 255}},
    {"Label1(11)", Label{&PageWidgets::txtDef}, "Def:", {2160, 1560, 300, 210}},
    {"txtDef", &PageWidgets::txtDef, "", {2520, 1560, 375, 255}},
    {"Label1(12)", Label{&PageWidgets::txtInt}, "Int:", {2160, 1920, 210, 210}},
    {"txtInt", &PageWidgets::txtInt, "", {2520, 1920, 375, 255}},
    {"Label1(13)", Label{&PageWidgets::txtAct}, "Act:", {3240, 1200, 300, 210}},
    {"txtAct", &PageWidgets::txtAct, "", {3600, 1200, 375, 255}},
    {"Label1(14)", Label{&PageWidgets::txtFate}, "Fte:", {3240, 1560, 270, 210}},
    {"txtFate", &PageWidgets::txtFate, "", {3600, 1560, 375, 255}},
    {"cmdGold", &PageWidgets::cmdGold, GoldOffCaption, {0, 2400, 1695, 375}},
    {"txtGold", &PageWidgets::txtGold, "", {1785, 2460, 690, 255}}, // wide enough for 999999
    {"Label2", Label{nullptr}, QT_TRANSLATE_NOOP("EditorLayout", "Made by fans, for fans"), {2520, 2520, 1695, 210}},
    {"Label1(15)", Label{&PageWidgets::txtExp}, "Exp:", {3240, 1920, 315, 210}},
    {"txtExp", &PageWidgets::txtExp, "", {3600, 1920, 615, 255}},
};

// Horizontal divider lines across the page, one pixel thick.
struct Line
{
    const char* name;
    int left, top, right;
};

inline constexpr Line DividerLines[] = {
    {"Line1(0)", 0, 360, 4200},
    {"Line1(1)", 0, 960, 4200},
    {"Line1(2)", 0, 2280, 4200},
};

// Which member field each numeric box edits; a screen reader names it with the
// field's word (SaveStates::FieldWord).
struct NumericBox
{
    TextBoxSlot box;
    SaveStates::MemberField field;
};

inline constexpr NumericBox NumericBoxes[] = {
    {&PageWidgets::txtExp, SaveStates::MemberField::Exp},
    {&PageWidgets::txtLevel, SaveStates::MemberField::Level},
    {&PageWidgets::txtHPL, SaveStates::MemberField::HPL},
    {&PageWidgets::txtHPR, SaveStates::MemberField::HPR},
    {&PageWidgets::txtAPL, SaveStates::MemberField::APL},
    {&PageWidgets::txtAPR, SaveStates::MemberField::APR},
    {&PageWidgets::txtStr, SaveStates::MemberField::Str},
    {&PageWidgets::txtAgl, SaveStates::MemberField::Agl},
    {&PageWidgets::txtVig, SaveStates::MemberField::Vig},
    {&PageWidgets::txtWis, SaveStates::MemberField::Wis},
    {&PageWidgets::txtMag, SaveStates::MemberField::Mag},
    {&PageWidgets::txtLuck, SaveStates::MemberField::Luck},
    {&PageWidgets::txtAtk, SaveStates::MemberField::Atk},
    {&PageWidgets::txtDef, SaveStates::MemberField::Def},
    {&PageWidgets::txtInt, SaveStates::MemberField::Int},
    {&PageWidgets::txtFate, SaveStates::MemberField::Fate},
    {&PageWidgets::txtAct, SaveStates::MemberField::Act},
};

inline constexpr int NameLength = 4; // characters the name box takes

} // namespace EditorLayout
