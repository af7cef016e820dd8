// Plain state of the window's controls.  The game control writes these; the
// window front end copies them onto its widgets after every handler.
#pragma once

#include <string>

#include "toolkit/canvas.h"

namespace kvadrilon {

struct TLabel {
    std::string Caption;
    bool Visible = true;
    std::string Hint;
    bool ShowHint = false;
};

struct TButton {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
    std::string Hint;
    bool ShowHint = false;
};

struct TEdit {
    std::string Text;
    int MaxLength = 0;  // 0: no limit
};

struct TProgressBar {
    int Min = 0;
    int Max = 100;
    int Position = 0;
};

// A shortcut is a key code plus its modifiers; 0 is none.  Letters and
// digits are their upper-case characters ('N', '5').
namespace Keys {
inline constexpr int Shift = 8192, Ctrl = 16384, Alt = 32768;
inline constexpr int Pause = 19, Escape = 27;
inline constexpr int F1 = 112, F2 = 113, F5 = 116, F9 = 120;
}  // namespace Keys

struct TMenuItem {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    int ShortCut = 0;        // a key code with its modifiers (Keys)
    int SecondShortCut = 0;  // another key for the same item; 0: none
};

struct TImage {
    TCanvas Canvas;
};

}  // namespace kvadrilon
