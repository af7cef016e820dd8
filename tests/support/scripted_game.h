// A game on TForm1 driven as a player drives it: scripts of clicks and
// commands, with the scripted window system answering the dialogs.
//
// Script words, separated by ';':
//   take 213          click chip 213 in the stock
//   stock 18          click stock place 18 (column 18 div 8, row 18 mod 8)
//   board 2 4         click the board cell in column 2, row 4 (from 0)
//   board 2 4 right   the same with the right mouse button
//   hintboard 213     click the place of chip 213 on the hint board
//   hintboard_right 18  the right button on hint place 18: a pencil mark
//   move, delete, hint, evaluate, replay, new, tip4, tip6, tip8, undo, redo
//   depth 05          type the text into the depth box
//   put 7 7 112       lay chip 112 on the cell directly, as a loaded file would
//                     (777 puts a NeutralCell; 0 empties the cell and frees its chip)
// Clicks land on varying pixels of their cell, the edges included.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "form/form1.h"
#include "game_probe.h"
#include "model/rules.h"
#include "scripted_platform.h"
#include "shown_messages.h"

namespace kvadrilon::testing {

struct Game {
    ScriptedPlatform platform;
    TForm1 form;
    int clicks = 0;

    // setUp runs before FormCreate: the game's options, its clock.
    explicit Game(std::string positionFolder = {}, const std::function<void(TForm1&)>& setUp = {})
        : form(platform, std::move(positionFolder)) {
        form.SetTextMaker([this](const GameMessage& message) { return platform.Word(message); });
        if (setUp) setUp(form);
        form.FormCreate();
    }

    // A pixel inside the 30-pixel place p: the first, middle or last pixel in turn.
    int Pixel(int place) {
        static constexpr int offsets[] = {0, 15, 29, 7};
        return place * 30 + offsets[clicks++ % 4];
    }

    TBoard& Board() { return GameProbe::Board(form.Game()); }
    TStock& Stock() { return GameProbe::Stock(form.Game()); }

    void Put(int x, int y, std::int32_t value) {
        std::int32_t& cell = Cell(Board(), x, y);
        if (IsChipCode(cell)) Stock()[ChipIndex(cell)] = cell;
        cell = value;
        if (IsChipCode(value)) Stock()[ChipIndex(value)] = UsedChip;
    }

    void Play(std::string_view script) {
        std::string text(script);
        std::istringstream commands(text);
        std::string command;
        while (std::getline(commands, command, ';')) {
            std::istringstream words(command);
            std::string word;
            if (!(words >> word)) continue;
            Do(word, words);
        }
    }

private:
    void Do(const std::string& word, std::istringstream& args) {
        int a = 0, b = 0, c = 0;
        std::string extra;
        if (word == "take") {
            args >> a;
            const int k = ChipIndex(a);
            form.Image2MouseDown(TMouseButton::Left, 0, Pixel(k / 8), Pixel(k % 8));
        } else if (word == "stock") {
            args >> a;
            form.Image2MouseDown(TMouseButton::Left, 0, Pixel(a / 8), Pixel(a % 8));
        } else if (word == "board") {
            args >> a >> b >> extra;
            const TMouseButton button = extra == "right" ? TMouseButton::Right : TMouseButton::Left;
            form.Image1MouseDown(button, 0, Pixel(a), Pixel(b));
        } else if (word == "hintboard") {
            args >> a;
            const int k = ChipIndex(a);
            form.Image3MouseDown(TMouseButton::Left, 0, Pixel(k / 8), Pixel(k % 8));
        } else if (word == "hintboard_right") {
            args >> a;
            form.Image3MouseDown(TMouseButton::Right, 0, Pixel(a / 8), Pixel(a % 8));
        } else if (word == "move") {
            form.Button8Click();
        } else if (word == "delete") {
            form.Button3Click();
        } else if (word == "hint") {
            form.Button4Click();
        } else if (word == "evaluate") {
            form.Button7Click();
        } else if (word == "replay") {
            form.Button9Click();
        } else if (word == "new") {
            form.N6Click();
        } else if (word == "undo") {
            form.N11Click();
        } else if (word == "redo") {
            form.N12Click();
        } else if (word == "tip4") {
            form.tip4Click();
        } else if (word == "tip6") {
            form.tip6Click();
        } else if (word == "tip8") {
            form.tip8Click();
        } else if (word == "depth") {
            form.Edit1.Text.clear();
            args >> form.Edit1.Text;
        } else if (word == "put") {
            args >> a >> b >> c;
            Put(a, b, c);
        } else {
            ADD_FAILURE() << "unknown script word " << word;
        }
    }
};

// Everything of the game and its controls that a command may change, for
// checking that a command changed nothing.
struct Snapshot {
    TBoard board;
    TStock stock;
    std::array<std::int32_t, 16> fields;
    std::array<std::int32_t, 64> hintChips, chainCells;
    std::array<TChipSet, 64> chainSets;
    std::vector<std::string> captions;
    std::vector<bool> flags;
    std::array<TColor, 240 * 240> image1, image2, image3;

    explicit Snapshot(const TForm1& f)
        : board(f.Game().Board()),
          stock(f.Game().Stock()),
          fields{KeyOf(f.Game().Neighbourhood()),
                 GameProbe::CurX(f.Game()),
                 GameProbe::CurY(f.Game()),
                 f.Game().TakenChip(),
                 GameProbe::TakenIndex(f.Game()),
                 GameProbe::ChipPlaced(f.Game()),
                 GameProbe::DeleteMode(f.Game()),
                 GameProbe::HintMode(f.Game()),
                 f.Game().EvaluateMode(),
                 GameProbe::HintPending(f.Game()),
                 GameProbe::ChainStep(f.Game()),
                 f.ProgressBar1.Position,
                 0,
                 0,
                 0,
                 0},
          hintChips(GameProbe::HintChips(f.Game())),
          chainCells(GameProbe::ChainCells(f.Game())),
          chainSets(GameProbe::ChainSets(f.Game())),
          captions{f.Label1.Caption, f.Label3.Caption, f.Label104.Caption, f.Label106.Caption, f.Edit1.Text},
          flags{f.Button9.Enabled, f.Button9.Visible, f.tip4.Checked, f.tip6.Checked, f.tip8.Checked},
          image1(f.Image1.Canvas.Pixels()),
          image2(f.Image2.Canvas.Pixels()),
          image3(f.Image3.Canvas.Pixels()) {
        for (const TLabel& l : f.ResultLabels) captions.push_back(l.Caption);
    }

    // The names of the parts that differ; empty when none does.
    std::string Differences(const Snapshot& o) const {
        std::string d;
        const auto note = [&d](bool same, const char* part) {
            if (!same) d += std::string(d.empty() ? "" : ", ") + part;
        };
        note(board == o.board, "board");
        note(stock == o.stock, "stock");
        note(fields == o.fields, "state fields");
        note(hintChips == o.hintChips, "HintChips");
        note(chainCells == o.chainCells && chainSets == o.chainSets, "chain");
        note(captions == o.captions, "captions");
        note(flags == o.flags, "Button9 or menu checks");
        note(image1 == o.image1, "board image");
        note(image2 == o.image2, "stock image");
        note(image3 == o.image3, "hint board image");
        return d;
    }
};

}  // namespace kvadrilon::testing
