// The window's commands, each written once: the designer name of its menu
// item or button, the menu that holds it, its caption, its shortcuts, its
// access key, when it stays enabled and the handler it runs.  The form
// takes its captions and shortcuts from here, the window builds its menus
// and buttons from here, and the translation tools read the captions here.
#pragma once

#include <span>

#include "toolkit/controls.h"

namespace kvadrilon {

class TForm1;

// A menu of the menu bar, or one that opens from another menu.
struct FormMenu {
    const char* Name;     // its designer name: "N1"
    const char* Parent;   // the menu it opens from; nullptr: the menu bar
    const char* Caption;  // Russian, as the window shows it
    TMenuItem TForm1::*Control;
};

enum CommandFlags : unsigned {
    // Stays enabled while a search or solve runs: it leaves the game as it is.
    WhileSearching = 1,
    // Stays enabled while the game is paused.
    WhilePaused = 2,
    // A choice shown with a check mark (Checked).
    Checkable = 4,
    // Its shortcuts act in the main window only, not in the help window too.
    MainWindowOnly = 8,
    // No access key: the control is reached by its shortcut alone.
    NoAccessKey = 16,
};

struct FormCommand {
    const char* Name;  // the designer name of its control: "N21", "Button8"
    // The menu that holds the item; nullptr: a button.
    const char* Menu;
    // Russian, as the window shows it; unless NoAccessKey, the window gives
    // it an access key in the language in force, unique among its neighbours.
    const char* Caption;
    int ShortCut, SecondShortCut;  // key codes with modifiers (Keys); 0: none
    unsigned Flags;
    // One of the two is set: the menu item's control or the button's.
    TMenuItem TForm1::*Item;
    TButton TForm1::*Button;
    void (TForm1::*Handler)();

    bool Has(CommandFlags flag) const { return (Flags & flag) != 0; }
};

// In the order the window shows them: the menus in the bar's order, the
// items in their menu's order, the buttons in their tab order's.
std::span<const FormMenu> FormMenus();
std::span<const FormCommand> FormCommands();

}  // namespace kvadrilon
