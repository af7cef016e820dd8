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

struct TMenuItem {
    std::string Caption;
    bool Checked = false;
    bool Enabled = true;
    int ShortCut = 0;        // key code, plus 8192 for Shift, 16384 for Ctrl
    int SecondShortCut = 0;  // another key for the same item; 0: none
};

struct TImage {
    TCanvas Canvas;
};

}  // namespace kvadrilon
