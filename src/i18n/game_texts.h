// The game's texts in the interface's language.
//
// Russian stays the source language.  The window's fixed texts (captions,
// hints) are looked up as they stand; the game's messages are made from
// their id and arguments: the Russian sentence from the game's own table
// (messages/message_texts.h), any other language through the translation of
// that table's source text, with %n choosing the plural form.
#pragma once

#include <QString>
#include <string>

#include "messages/game_message.h"

namespace kvadrilon::i18n {

// The translation context of every game text in the .ts files.
inline constexpr char GameTextContext[] = "Game";

// A fixed text in the language in force; a text that has no translation
// (a number, a cell, a file's name) passes unchanged.
QString GameText(const std::string& russian);
QString GameText(const QString& russian);
// A message of the game in the language in force.
QString GameText(const GameMessage& message);

}  // namespace kvadrilon::i18n
