#pragma once
// The dialog converter: turns the plain-text dialog source that writers edit
// ("txt/DialogsInput.txt" of a language, with the speakers file "DialogChars.txt") into
// the compiled dialogs file the game reads and the speech text file its speech lines
// point into. It runs as a step of the content bake (tools/avalorn-dialogs); the game
// itself only reads what it wrote.
//
// Source syntax, a line at a time (lines counted from 1, every line):
//   -- a comment (any line whose first token starts with "-", or an empty line)
//   ShowCondition = "LEVELBEGIN 1 1"     a new dialog with that show condition
//   ShowLeftChar = Angelique             the speaker on the left (ShowRightChar: right)
//   Angelique# Welcome home.             a speech: the name directly followed by "#"
// A speech goes to the left when its speaker is the left speaker (exact spelling),
// otherwise to the right. Its voice is the line number padded to three digits + ".ogg".

#include <string>
#include <vector>

// One section of the speakers file: a speaker's name (upper-cased) and character id.
struct TDialogCharId {
  std::string Char;
  int CharacterId = 0;
};

// The speakers file: "[Section]" then "key = value" triples; keys and values are
// upper-cased, values hold no blanks; tokens before the first section are ignored.
std::vector<TDialogCharId> ReadDialogCharIds(const std::string& text);

// A source line split as the converter reads it: blanks end a token even when it is
// empty (two blanks give an empty token), "#" and "=" are tokens of their own, double
// quotes group blanks into a token and are dropped, a non-empty rest is the last token.
std::vector<std::string> SplitDialogSourceLine(const std::string& line);

// The voice file name of a speech on source line n: "007.ogg", "042.ogg", "123.ogg".
std::string DialogVoiceName(int line);

struct TConvertedDialogs {
  std::string dialogs;  // the compiled dialogs file
  std::string texts;    // the speech text file: speech t is its line t
  // Source lines the converter could not use (speakers without a character id, speeches
  // outside a dialog), each "file:line: what".
  std::vector<std::string> problems;
};

TConvertedDialogs ConvertDialogSource(const std::string& source,
                                      const std::vector<TDialogCharId>& charIds,
                                      const std::string& sourceName);

// Reads the two inputs, converts and writes both outputs atomically. False with *error
// when an input cannot be read or an output cannot be written; the problems found in the
// source are returned in *problems either way.
bool ConvertDialogs(const std::string& sourcePath, const std::string& charsPath,
                    const std::string& dialogsPath, const std::string& textsPath,
                    std::vector<std::string>* problems, std::string* error);
